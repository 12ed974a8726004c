#pragma once
#include <SystemCommon/ClientLogCtrl.h>

#include <QLoggingCategory>
#include <QVector>

#include <cstdint>
#include <string>

// The category the stand-in client operation log writes its entries to (qInfo).
SYSTEMCOMMON_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcClientOperateLog)

namespace SystemCommon::Standin {

// The stand-in host's controls of the client operation log: the entries written since the
// last Clear, for tests. Any thread.
class SYSTEMCOMMON_EXPORT ClientLogStandin
{
public:
    struct Entry
    {
        int code = 0;
        int64_t deviceId = 0;
        int channel = 0;
        std::string text;
    };

    static QVector<Entry> Entries();
    // How many entries of that code were written.
    static int Count(int code);
    static void Clear();
};

} // namespace SystemCommon::Standin
