#include "LocalRecordFolder.h"

#include <QDir>

namespace VarnelUI {

namespace {

bool unsafeChar(uint c)
{
    return c == '/' || c == '\\' || c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// The folder stays a child of the base: the name part cannot step out or down.
bool staysUnder(const QString &base, const QString &folder)
{
    QString prefix = QDir::cleanPath(base + QLatin1Char('/'));
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    const QString cleaned = QDir::cleanPath(folder);
    if (!cleaned.startsWith(prefix))
        return false;
    const QString child = cleaned.mid(prefix.size());
    return !child.isEmpty() && !child.contains(QLatin1Char('/')) && child != QLatin1String("..");
}

} // namespace

QString safeFolderNamePart(const QString &deviceName)
{
    QString safe;
    int bytes = 0;
    uint previous = 0;
    const QVector<uint> chars = deviceName.toUcs4();
    for (uint c : chars) {
        // A dot after a dot becomes "_": no ".." is left.
        if (unsafeChar(c) || (c == '.' && previous == '.'))
            c = '_';
        const QString one = QString::fromUcs4(&c, 1);
        bytes += one.toUtf8().size();
        if (bytes > kMaxNameBytes)
            break;
        safe += one;
        previous = c;
    }
    return safe;
}

QString localRecordFolder(const QString &recordFolderSetting, const QString &deviceName,
                          const QDate &day, int64_t deviceId)
{
    if (recordFolderSetting.isEmpty())
        return QString();
    QString base = recordFolderSetting;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // One pass: a "%2" inside the name or the base is not filled again.
    const QString folder = QStringLiteral("%1/%2_%3@%4/")
                               .arg(base, safeFolderNamePart(deviceName),
                                    day.toString(QStringLiteral("yyyyMMdd")),
                                    QString::number(qlonglong(deviceId)));
    return staysUnder(base, folder) ? folder : QString();
}

} // namespace VarnelUI
