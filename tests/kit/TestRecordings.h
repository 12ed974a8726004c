#pragma once
#include <QSize>
#include <QString>

#include <cstdint>

namespace VarnelTest {

// Writes a local recording of the test pattern: frames of the given size, one every
// 1000 / frameRate ms from startMs on, each picture stamped with its time. False when the file
// cannot be written.
bool writeTestRecording(const QString &path, int frameCount, const QSize &size = QSize(320, 240),
                        int frameRate = 25, int64_t startMs = 1767000000000);

// A recording of a few frames (64 x 36, four a second) of the device's channel, starting at
// startSecs, where the local-record module under recordFolder finds it; returns its path. Fails
// the process when it cannot be written.
QString writeCameraRecording(const QString &recordFolder, int64_t deviceId,
                             const QString &deviceName, int channel, int64_t startSecs,
                             int frames = 4);

// Writes bytes as they are, for files that are no recording or are cut short.
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace VarnelTest
