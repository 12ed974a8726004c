#pragma once
#include <QByteArray>

#include <cstdint>

namespace Rkm::Standin {

// One encoded frame on its way to a port's decoding thread.
struct EncodedFrame
{
    int64_t timeMs = 0; // recording time, milliseconds since the epoch
    QByteArray jpeg;
};

// Where a render port's frames come from: a recording file or a stream fed by the playback
// component. Next, Seek and the queries run on the port's decoding thread unless they say
// otherwise.
class FrameSource
{
public:
    virtual ~FrameSource() = default;

    enum class Result { Frame, NoneYet, End };
    // The next frame in recording order; NoneYet when a stream has nothing queued now.
    virtual Result Next(EncodedFrame &frame) = 0;
    // Moves to a place 0..1 of the recording; false for a source without places (a stream).
    virtual bool Seek(float pos)
    {
        (void) pos;
        return false;
    }
    // The place 0..1 of a frame time; negative for a source without places. Any thread.
    virtual float Position(int64_t timeMs) const
    {
        (void) timeMs;
        return -1.0f;
    }
    // The recording's bit rate in kbit/s when the source knows it; negative otherwise. Any
    // thread.
    virtual double KnownBitRate() const { return -1.0; }
};

} // namespace Rkm::Standin
