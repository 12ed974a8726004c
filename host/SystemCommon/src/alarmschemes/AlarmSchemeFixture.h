#pragma once
#include <SystemCommon/AlarmSchemeManager.h>

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// Reads the alarm schemes of a fixture: a JSON object whose "alarmSchemes" array lists them
// (other top-level keys belong to other stand-ins and are ignored). Each entry:
//   {"deviceId": int64, "channelId": int64, "alarmTypes": [int, ...],
//    "enabled": bool = true, "handleDialog": bool = false}
// and stands for one scheme per listed type, keyed "<deviceId>$1$0$<channelId>". A source and
// type may be listed once. Every failure returns nothing and sets error to a text that names
// the source and the problem.
namespace SystemCommon::Standin::AlarmSchemeFixture {

using Schemes = QMap<AlarmSchemeKey, AlarmSchemeRecord>;

std::optional<Schemes> ReadFile(const QString &path, QString *error);
std::optional<Schemes> Parse(const QByteArray &json, const QString &source, QString *error);
// The shell's schemes, over the device manager's built-in devices.
QByteArray DefaultJson();

} // namespace SystemCommon::Standin::AlarmSchemeFixture
