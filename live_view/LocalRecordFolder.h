#pragma once
#include <QDate>
#include <QString>

#include <cstdint>

namespace VarnelUI {

constexpr int kMaxNameBytes = 200;

// Where the live view's local recordings of a device go on a day:
// "<base>/<device name>_<yyyyMMdd>@<device id>/". The base is the host settings' record folder
// with every backslash turned into "/" and one trailing "/" dropped. The device name comes from
// the host and is made one safe folder-name part first: separators, control characters and
// ".." become "_", and it is cut to kMaxNameBytes of UTF-8 (never inside a character); a plain
// name stays exactly as it is, since the record players look for it.
// Empty when the host settings name no record folder. Any thread.
QString localRecordFolder(const QString &recordFolderSetting, const QString &deviceName,
                          const QDate &day, int64_t deviceId);

// The device name as a safe part of a folder name (see above).
QString safeFolderNamePart(const QString &deviceName);

} // namespace VarnelUI
