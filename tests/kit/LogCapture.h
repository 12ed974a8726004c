#pragma once
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace VarnelTest {

// The host's log written to a folder of its own while this lives (then to stderr only again).
// GUI thread only; one at a time.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The lines logged so far under the module tag, each as "<operation>: <text>".
    QStringList Lines(const QByteArray &module) const;

private:
    QTemporaryDir m_folder;
};

} // namespace VarnelTest
