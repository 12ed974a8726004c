#pragma once
#include <QByteArray>
#include <QString>

// A camera's snapshot, 1920 x 1080, as the JPEG file a device writes.
QByteArray SnapshotJpeg();

// Writes SnapshotJpeg() to a file; false when it cannot.
bool WriteSnapshotJpeg(const QString &path);
