/*
 * Copies and formats text into fixed buffers, with strcpy_x ending in strncpy_x and sprintf_x in
 * vsprintf_x, so the cutting rules live in those two.
 */
#include <libtql/VkStr.h>

#include <cstdio>
#include <cstring>

namespace tql {

size_t VkStr::strnlen_x(const char *src, size_t maxSize)
{
    if (!src)
        return 0;
    const void *nul = std::memchr(src, '\0', maxSize);
    return nul ? static_cast<size_t>(static_cast<const char *>(nul) - src) : maxSize;
}

size_t VkStr::strncpy_x(char *dest, size_t size, const char *src, size_t srcSize)
{
    if (!dest || size == 0)
        return 0;
    size_t length = strnlen_x(src, srcSize);
    // One byte is kept for the NUL: with size 4, "alarm" is cut to "ala" and 3 is returned.
    if (length > size - 1)
        length = size - 1;
    // A null src has length 0 and must not reach memcpy, not even for zero bytes.
    if (length)
        std::memcpy(dest, src, length);
    dest[length] = '\0';
    return length;
}

size_t VkStr::strcpy_x(char *dest, size_t size, const char *src)
{
    if (!dest || size == 0)
        return 0;
    // Looking further than size - 1 bytes would only find bytes that are cut anyway.
    return strncpy_x(dest, size, src, size - 1);
}

int VkStr::vsprintf_x(char *dest, size_t size, const char *format, va_list args)
{
    if (!dest || size == 0)
        return 0;
    if (!format) {
        dest[0] = '\0';
        return -1;
    }
    const int wanted = std::vsnprintf(dest, size, format, args);
    if (wanted < 0) {
        dest[0] = '\0';
        return -1;
    }
    dest[size - 1] = '\0';
    // vsnprintf reports the uncut length: 10 characters into size 8 store 7, so 7 is returned.
    return static_cast<size_t>(wanted) < size ? wanted : static_cast<int>(size - 1);
}

int VkStr::sprintf_x(char *dest, size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = vsprintf_x(dest, size, format, args);
    va_end(args);
    return written;
}

} // namespace tql
