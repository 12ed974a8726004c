/*
 * Sends the shared print log to a temporary folder and reads one module's lines back.
 */
#include "LogCapture.h"

#include <libtql/VkPrintLog.h>

#include <QFile>

namespace VarnelTest {

LogCapture::LogCapture()
{
    tql::VkPrintLog::instance().SetLogFolder(m_folder.path().toStdString());
}

LogCapture::~LogCapture()
{
    // Runs before m_folder is destroyed, so the logger has left the folder when it is removed.
    tql::VkPrintLog::instance().SetLogFolder(std::string());
}

QStringList LogCapture::Lines(const QByteArray &module) const
{
    QFile file(m_folder.filePath(QStringLiteral("varnel.log")));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray tag = "[" + module + "] ";
    const QList<QByteArray> all = file.readAll().split('\n');
    for (const QByteArray &line : all) {
        const int at = line.indexOf(tag);
        if (at < 0)
            continue;
        // "... [<module>] <file>:<line> <operation>: <text>"
        const QByteArray rest = line.mid(at + tag.size());
        // "[ui] a.cpp:12 Load: done" becomes "Load: done". Without a space, indexOf gives -1 and
        // the whole rest is kept.
        lines << QString::fromUtf8(rest.mid(rest.indexOf(' ') + 1));
    }
    return lines;
}

} // namespace VarnelTest
