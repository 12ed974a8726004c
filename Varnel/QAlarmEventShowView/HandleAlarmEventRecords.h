#pragma once
#include <QString>
#include <QVector>

#include <cstdint>

namespace VarnelUI {

// The local recordings that the handling dialog offers under "View Replay".
namespace HandleAlarmEventRecords {

struct Recording
{
    QString name; // the two parts of the display name, joined by " / "
    QString path; // the folder followed by the file name
    QString cameraId;
};

// What the host's local-record module lists for the camera (UTF-8 id) around the alarm time,
// in its order; none without the module. The entries' texts are read bounded to their fields.
QVector<Recording> Find(int64_t alarmTime, int alarmType, const QString &cameraId);

} // namespace HandleAlarmEventRecords

} // namespace VarnelUI
