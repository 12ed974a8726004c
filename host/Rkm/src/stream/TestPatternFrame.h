#pragma once
#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <string>

namespace Rkm::Standin {

// The frames of this host's live streams: colour bars with a bar that moves with the frame
// number, the camera id and the time, encoded as JPEG. Any thread.
namespace TestPatternFrame {

// The frame size of a stream type (1 main, 2 assist 1, 3 assist 2), a quarter of the picture
// the play control shows for it.
QSize SizeOf(int streamType);
QByteArray Jpeg(const std::string &cameraId, const QSize &size, int64_t timeMs, uint64_t frameNo);

} // namespace TestPatternFrame

} // namespace Rkm::Standin
