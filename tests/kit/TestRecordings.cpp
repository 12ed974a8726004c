#include "TestRecordings.h"

#include <stream/TestPatternFrame.h>
#include <recordfile/RecordFile.h>

#include <QFile>

namespace VarnelTest {

bool writeTestRecording(const QString &path, int frameCount, const QSize &size, int frameRate,
                        int64_t startMs)
{
    Rkm::Standin::RecordFileWriter writer;
    if (!writer.Open(path, size, frameRate))
        return false;
    for (int i = 0; i < frameCount; ++i) {
        const int64_t timeMs = startMs + int64_t(i) * 1000 / frameRate;
        if (!writer.WriteFrame(timeMs, Rkm::Standin::TestPatternFrame::Jpeg("recording", size,
                                                                            timeMs, uint64_t(i))))
            return false;
    }
    return writer.Close();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace VarnelTest
