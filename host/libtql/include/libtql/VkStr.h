#pragma once
#include <libtql/libtqlGlobal.h>

#include <cstdarg>
#include <cstddef>

namespace tql {

// Bounded text helpers. Every one of them leaves the destination NUL-terminated within its
// size (a size of 0 writes nothing) and never reads the source past the bound it is given.
class TQL_EXPORT VkStr
{
public:
    // Copies at most size - 1 bytes of src, stopping at its NUL; returns the bytes copied.
    static size_t strcpy_x(char *dest, size_t size, const char *src);
    // As strcpy_x, reading at most srcSize bytes of src: for fixed fields that may lack a NUL.
    static size_t strncpy_x(char *dest, size_t size, const char *src, size_t srcSize);
    // printf into dest, cut to fit; returns the length written (not the length wanted), or -1
    // on a format error (dest is then empty).
    static int sprintf_x(char *dest, size_t size, const char *format, ...)
        __attribute__((format(printf, 3, 4)));
    static int vsprintf_x(char *dest, size_t size, const char *format, va_list args)
        __attribute__((format(printf, 3, 0)));
    // Length of src, looking at no more than maxSize bytes.
    static size_t strnlen_x(const char *src, size_t maxSize);
};

} // namespace tql
