#include "TestRecordings.h"

#include <stream/TestPatternFrame.h>
#include <localrecord/LocalRecordModule.h>
#include <recordfile/RecordFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString writeCameraRecording(const QString &recordFolder, int64_t deviceId,
                             const QString &deviceName, int channel, int64_t startSecs, int frames)
{
    const QString path = Rkm::Standin::LocalRecordModule::RecordingPath(recordFolder, deviceName,
                                                                        deviceId, channel,
                                                                        startSecs * 1000);
    if (!QDir().mkpath(QFileInfo(path).path())
        || !writeTestRecording(path, frames, QSize(64, 36), 4, startSecs * 1000))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace VarnelTest
