#pragma once
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace VarnelTest {

// Alarm counts by type as "type:unhandled/handled" for each type, ascending, space-separated:
// one line that a failed comparison shows whole.
inline QString CountsText(const QMap<int, QPair<int, int>> &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1:%2/%3")
                     .arg(it.key())
                     .arg(it.value().first)
                     .arg(it.value().second);
    return parts.join(QLatin1Char(' '));
}

} // namespace VarnelTest
