/*
 * Turns each log call into one timestamped line and writes it to an append-mode file, to stderr,
 * or to both. Log packs its variable arguments for VLog, which drops calls above the level, builds
 * the whole line, and only then takes the mutex to write it. Until SetLogFolder has opened a file,
 * stderr is the only output. The two levels are atomics, so they are read and changed without the
 * mutex that guards the file and its path.
 */
#include <libtql/VkPrintLog.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

namespace tql {

namespace {

const char *levelName(int level)
{
    switch (level) {
    case VK_LOG_FATAL: return "FATAL";
    case VK_LOG_ERROR: return "ERROR";
    case VK_LOG_WARN: return "WARN";
    case VK_LOG_INFO: return "INFO";
    case VK_LOG_DEBUG: return "DEBUG";
    }
    return "LEVEL?";
}

const char *orEmpty(const char *text)
{
    return text ? text : "";
}

// The message with its arguments, however long; an unusable format yields a marker instead.
std::string formatMessage(const char *format, va_list args)
{
    if (!format)
        return "(no format)";
    // vsnprintf uses up the list it is given, so the measuring pass runs on a copy and args stays
    // fresh for the real one.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0)
        return "(bad format)";
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string timestamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const long millis = static_cast<long>(
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The date and time take 19 characters, so the milliseconds go on at offset 19 and the 23
    // characters fit the buffer.
    std::snprintf(text + length, sizeof text - length, ".%03ld", millis);
    return text;
}

} // namespace

struct VkPrintLog::Private
{
    std::mutex mutex;          // guards file and path
    std::FILE *file = nullptr; // owned: closed in SetLogFolder and ~VkPrintLog
    std::string path;
    std::atomic<int> level{VK_LOG_DEBUG};
    std::atomic<int> stderrLevel{VK_LOG_WARN};
};

VkPrintLog &VkPrintLog::instance()
{
    static VkPrintLog log;
    return log;
}

VkPrintLog::VkPrintLog()
    : d(new Private)
{
}

VkPrintLog::~VkPrintLog()
{
    if (d->file)
        std::fclose(d->file);
}

bool VkPrintLog::SetLogFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->file) {
        std::fclose(d->file);
        d->file = nullptr;
    }
    // Cleared before the open, so that after a failure LogFilePath returns an empty string and no
    // file is in use.
    d->path.clear();
    // An empty folder turns the file off and counts as success.
    if (folder.empty())
        return true;
    const std::string path = folder + "/varnel.log";
    d->file = std::fopen(path.c_str(), "a");
    if (!d->file)
        return false;
    d->path = path;
    return true;
}

std::string VkPrintLog::LogFilePath() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->path;
}

void VkPrintLog::SetLevel(int level)
{
    d->level = level;
}

void VkPrintLog::SetStderrLevel(int level)
{
    d->stderrLevel = level;
}

void VkPrintLog::Log(const char *file, int line, const char *function, const char *module,
                     int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    VLog(file, line, function, module, level, format, args);
    va_end(args);
}

void VkPrintLog::VLog(const char *file, int line, const char *function, const char *module,
                      int level, const char *format, va_list args)
{
    if (level > d->level)
        return;
    const std::string message = formatMessage(format, args);
    // Whole lines are written with constant formats: nothing from the caller is ever a format here.
    char prefix[512];
    // Cut to 511 characters if the names are long; the message is added separately and keeps its
    // full length.
    std::snprintf(prefix, sizeof prefix, "%s [%s] [%s] %s:%d %s: ", timestamp().c_str(),
                  levelName(level), orEmpty(module), orEmpty(file), line, orEmpty(function));
    const std::string entry = std::string(prefix) + message + "\n";

    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->file) {
        std::fwrite(entry.data(), 1, entry.size(), d->file);
        // Flushed line by line, so that an entry has left the process's buffer even if the program
        // crashes next.
        std::fflush(d->file);
    }
    if (level <= d->stderrLevel)
        std::fwrite(entry.data(), 1, entry.size(), stderr);
}

} // namespace tql
