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

// Writes bytes as they are, for files that are no recording or are cut short.
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace VarnelTest
