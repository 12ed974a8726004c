#include "localrecord/LocalRecording.h"

#include "stream/TestPatternFrame.h"

#include <Rkm/IRecordAccessListen.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace Rkm::Standin {

namespace {

// The header's frame rate until the frames tell better (at the end of the recording).
constexpr int kFirstFrameRate = 25;

QSize jpegSize(const char *data, int size)
{
    QByteArray bytes = QByteArray::fromRawData(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPEG");
    return reader.size();
}

// Frames per second over the recording's frames, within what the format takes.
int measuredRate(int frames, int64_t firstMs, int64_t lastMs)
{
    if (frames < 2 || lastMs <= firstMs)
        return kFirstFrameRate;
    const double rate = (frames - 1) * 1000.0 / double(lastMs - firstMs);
    return std::clamp(int(std::lround(rate)), 1, RecordFileFormat::kMaxFrameRate);
}

} // namespace

LocalRecording::LocalRecording(Setup setup)
    : m_setup(std::move(setup))
{
}

LocalRecording::~LocalRecording()
{
    Close();
}

bool LocalRecording::Start(const QString &path, int failAt, int faultCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state != State::Idle || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (!m_writer.Open(path, TestPatternFrame::SizeOf(m_setup.streamType), kFirstFrameRate)) {
        QFile::remove(path); // a header that did not fit leaves a file of nothing
        return false;
    }
    m_path = path;
    m_failAt = failAt;
    m_faultCode = faultCode;
    m_state = State::Writing;
    return true;
}

int LocalRecording::Write(const char *data, int size, int64_t timeMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state != State::Writing || !data || size <= 0)
        return 0;
    // A wall clock set back must not end the recording: its frames keep their order.
    const int64_t time = m_frames > 0 ? std::max(timeMs, m_lastMs) : timeMs;
    int failure = 0;
    if (m_frames == m_failAt) {
        failure = m_faultCode;
    } else {
        if (m_frames == 0) {
            const QSize size0 = jpegSize(data, size);
            if (size0.isValid())
                m_writer.SetPictureFormat(size0, kFirstFrameRate);
        }
        // Flushed frame by frame: a full disk shows at the frame it hits, and a crash keeps
        // every frame before it.
        errno = 0;
        if (!m_writer.WriteFrame(time, QByteArray::fromRawData(data, size)) || !m_writer.Flush())
            failure = errno == ENOSPC ? RecordAccess_DiskFull : RecordAccess_WriteFailed;
    }
    if (failure == 0) {
        if (m_frames == 0)
            m_firstMs = time;
        m_lastMs = time;
        ++m_frames;
        return 0;
    }
    Finish();
    m_reporter = std::this_thread::get_id();
    return failure;
}

void LocalRecording::EndReport()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reporter = std::thread::id();
    }
    m_reported.notify_all();
}

void LocalRecording::Close()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::thread::id self = std::this_thread::get_id();
    m_reported.wait(lock, [&] { return m_reporter == std::thread::id() || m_reporter == self; });
    if (m_state == State::Writing)
        Finish();
    m_state = State::Closed;
}

QString LocalRecording::Path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames > 0 ? m_path : QString();
}

void LocalRecording::Finish()
{
    if (m_frames > 0)
        m_writer.SetPictureFormat(m_writer.PictureSize(),
                                  measuredRate(m_frames, m_firstMs, m_lastMs));
    m_writer.Close();
    if (m_frames == 0)
        QFile::remove(m_path);
    m_state = State::Ended;
}

} // namespace Rkm::Standin
