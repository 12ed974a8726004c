#include "SampleRecording.h"

#include <recordfile/RecordFile.h>
#include <stream/TestPatternFrame.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VarnelHost {

bool SampleRecording::Write(const QString &path, const std::string &cameraId, qint64 startMs)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Written aside and renamed, so that a reader never lists half a recording.
    const QString partial = path + QStringLiteral(".part");
    const QSize size = Rkm::Standin::TestPatternFrame::SizeOf(1);
    Rkm::Standin::RecordFileWriter writer;
    if (!writer.Open(partial, size, kFrameRate))
        return false;
    const int frames = kFrameRate * kSeconds;
    for (int i = 0; i < frames; ++i) {
        const qint64 timeMs = startMs + i * 1000 / kFrameRate;
        if (!writer.WriteFrame(timeMs, Rkm::Standin::TestPatternFrame::Jpeg(cameraId, size, timeMs,
                                                                            uint64_t(i)))) {
            writer.Close();
            QFile::remove(partial);
            return false;
        }
    }
    QFile::remove(path);
    return writer.Close() && QFile::rename(partial, path);
}

} // namespace VarnelHost
