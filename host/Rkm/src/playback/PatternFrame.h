#pragma once
#include <QByteArray>
#include <QSize>

#include <cstdint>

namespace Rkm::Standin {

// A frame of the stand-in's test pattern as JPEG: colour bars that move with the time and the
// recording time written over them ("yyyy-MM-dd hh:mm:ss.zzz", UTC), so that a picture shows
// which moment of a recording it is. Any thread.
QByteArray patternFrameJpeg(int64_t timeMs, const QSize &size);

} // namespace Rkm::Standin
