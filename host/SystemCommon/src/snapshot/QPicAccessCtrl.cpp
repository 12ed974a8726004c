#include <SystemCommon/QPicAccessCtrl.h>

#include "playctrl/PlayFrames.h"
#include "snapshot/QPicAccessCtrlStandin.h"

#include <SystemCommon/QSystem.h>
#include <support/SourceId.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>

namespace {

constexpr int kJpegQuality = 90;
// A shell runs for a whole shift: the oldest paths go first beyond this many.
constexpr int kKeptPaths = 1000;

// The picture's file, named by numbers only: the camera's device and channel fields, the stream
// type and the time, so that no outside text becomes part of a path.
QString pictureName(const std::string &cameraId, int streamType, const QDateTime &time,
                    const char *kind, const char *suffix)
{
    const StandinSupport::SourceId::Parts parts = StandinSupport::SourceId::Parse(
        QByteArray::fromStdString(cameraId));
    return QStringLiteral("%1_%2_s%3_%4%5.%6")
        .arg(parts.device.value_or(0))
        .arg(parts.channel.value_or(0))
        .arg(streamType)
        .arg(time.toString(QStringLiteral("yyyyMMddhhmmsszzz")), QLatin1String(kind),
             QLatin1String(suffix));
}

} // namespace

struct QPicAccessCtrl::Private
{
    QStringList written; // the pictures written, oldest first

    // Writes the frame of the window; the file's path, empty when nothing was written.
    QString Write(int port, const std::string &cameraId, int streamType, int picFormat,
                  const QDateTime &time, const char *kind);
};

QString QPicAccessCtrl::Private::Write(int port, const std::string &cameraId, int streamType,
                                       int picFormat, const QDateTime &time, const char *kind)
{
    if (picFormat != PicFormat_Jpeg && picFormat != PicFormat_Bmp)
        return QString();
    const QImage frame = PlayFrames::CurrentFrame(port, cameraId);
    const QDir folder(QSystem::GetInstance()->GetSnapshotPath());
    if (frame.isNull() || !QDir().mkpath(folder.absolutePath()))
        return QString();
    const bool jpeg = picFormat == PicFormat_Jpeg;
    QDateTime when = time.isValid() ? time : QDateTime::currentDateTime();
    QString path;
    do { // two pictures within one millisecond keep both
        path = folder.absoluteFilePath(
            pictureName(cameraId, streamType, when, kind, jpeg ? "jpg" : "bmp"));
        when = when.addMSecs(1);
    } while (QFile::exists(path));
    QImageWriter writer(path, jpeg ? "JPEG" : "BMP");
    if (jpeg)
        writer.setQuality(kJpegQuality);
    if (!writer.write(frame)) {
        QFile::remove(path);
        return QString();
    }
    if (written.size() >= kKeptPaths)
        written.removeFirst();
    written.append(path);
    return path;
}

QPicAccessCtrl::QPicAccessCtrl(QWidget *parent)
    : QWidget(parent)
    , d(new Private)
{
}

QPicAccessCtrl::~QPicAccessCtrl() = default;

int QPicAccessCtrl::CaptureSingle(const CapPicDevInfo &devInfo, int port, int picFormat,
                                  int streamType, bool /*bShowPreview*/, const QDateTime &frameTime,
                                  bool /*bAlarmPicture*/)
{
    const QString written = d->Write(port, devInfo.strCameraId, streamType, picFormat, frameTime,
                                     "");
    return written.isEmpty() ? -1 : 0;
}

int QPicAccessCtrl::CapturePicForRecord(int port, const std::string &cameraId, int streamType,
                                        int picFormat, const QString & /*remark*/, bool /*bSilent*/)
{
    const QString written = d->Write(port, cameraId, streamType, picFormat, QDateTime(), "_record");
    return written.isEmpty() ? -1 : 0;
}

namespace SystemCommon::Standin {

QStringList QPicAccessCtrlStandin::Written(const QPicAccessCtrl &ctrl)
{
    return ctrl.d->written;
}

} // namespace SystemCommon::Standin
