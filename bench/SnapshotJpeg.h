#pragma once
#include <QByteArray>

// A camera's snapshot, 1920 x 1080, as the JPEG file a device writes.
QByteArray SnapshotJpeg();
