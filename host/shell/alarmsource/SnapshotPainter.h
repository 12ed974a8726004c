#pragma once
#include <QImage>
#include <QString>

namespace VarnelHost {

// What a device's snapshot of an alarm shows.
struct SnapshotScene
{
    QString cameraName;
    QString timeText;
    QString alarmName;
    int alarmType = 0;   // chooses the shape and its place
    uint sourceHash = 0; // chooses the colours: one look per camera
};

// Paints the shell's stand-in for a camera picture. Any thread: it uses images only.
QImage PaintSnapshot(const SnapshotScene &scene);

// Paints the snapshot and writes it as a JPEG at path, whole or not at all (the folder is made
// when missing). Any thread.
bool WriteSnapshot(const QString &path, const SnapshotScene &scene);

} // namespace VarnelHost
