#pragma once
#include <libtql/libtqlGlobal.h>

#include <cstdarg>
#include <memory>
#include <string>

namespace tql {

// Log levels: the smaller the number, the graver the line.
enum VkLogLevel {
    VK_LOG_FATAL = 1,
    VK_LOG_ERROR = 2,
    VK_LOG_WARN = 3,
    VK_LOG_INFO = 4,
    VK_LOG_DEBUG = 5,
};

// The host's log. Safe to call from any thread. Each line goes to the log file in the data
// folder (once the host has named it) and, when it is at least as grave as the stderr level,
// to stderr as well. The format is the caller's constant text; outside text belongs in the
// arguments.
class TQL_EXPORT VkPrintLog
{
public:
    static VkPrintLog &instance();

    // Host side: the folder where "varnel.log" is kept; an empty folder closes the file.
    // Returns false when the file cannot be opened (lines then go to stderr only).
    bool SetLogFolder(const std::string &folder);
    std::string LogFilePath() const;
    // Lines less grave than this level are dropped everywhere.
    void SetLevel(int level);
    // Lines at least as grave as this level are copied to stderr.
    void SetStderrLevel(int level);

    void Log(const char *file, int line, const char *function, const char *module, int level,
             const char *format, ...) __attribute__((format(printf, 7, 8)));
    void VLog(const char *file, int line, const char *function, const char *module, int level,
              const char *format, va_list args) __attribute__((format(printf, 7, 0)));

    VkPrintLog(const VkPrintLog &) = delete;
    VkPrintLog &operator=(const VkPrintLog &) = delete;

private:
    VkPrintLog();
    ~VkPrintLog();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tql
