#include "render/FileSource.h"

#include <algorithm>
#include <cmath>

namespace Rkm::Standin {

std::unique_ptr<FileSource> FileSource::Open(const QString &path)
{
    std::unique_ptr<FileSource> source(new FileSource);
    if (!source->m_reader.Open(path))
        return nullptr;
    source->m_startMs = source->m_reader.StartTimeMs();
    source->m_durationMs = source->m_reader.DurationMs();
    source->m_kbps = double(source->m_reader.BitRate()) / 1000.0;
    return source;
}

FrameSource::Result FileSource::Next(EncodedFrame &frame)
{
    RecordFrame stored;
    if (!m_reader.ReadNextFrame(stored))
        return Result::End;
    frame.timeMs = stored.timeMs;
    frame.jpeg = std::move(stored.jpeg);
    return Result::Frame;
}

bool FileSource::Seek(float pos)
{
    const double clamped = std::clamp(double(pos), 0.0, 1.0);
    // The last frame, not the end, for the right edge: a seek always shows a picture.
    const int64_t target = m_startMs + int64_t(std::floor(clamped * double(m_durationMs)));
    if (m_reader.SeekToTime(target) >= m_reader.FrameCount() && m_reader.FrameCount() > 0)
        m_reader.SeekToFrame(m_reader.FrameCount() - 1);
    return true;
}

float FileSource::Position(int64_t timeMs) const
{
    if (m_durationMs <= 0)
        return 0.0f;
    return float(std::clamp(double(timeMs - m_startMs) / double(m_durationMs), 0.0, 1.0));
}

double FileSource::KnownBitRate() const
{
    return m_durationMs > 0 ? m_kbps : -1.0;
}

} // namespace Rkm::Standin
