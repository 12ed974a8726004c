#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

namespace SystemCommon::Standin {
class QPicAccessCtrlStandin; // the stand-in's own controls
}

// The device a snapshot is taken of, as the caller names it. Texts are UTF-8.
struct CapPicDevInfo
{
    std::string strHost0;       // the host's own; empty from every caller
    std::string strHost1;       // the host's own; empty from every caller
    std::string strDeviceName;  // display name of the device
    std::string strCameraId;    // "device$x$y$channel" of the camera
    std::string strChannelName; // display name of the channel
};

// The picture formats of a snapshot (the values of QSystem::SnapshotFormat).
enum PicFormat_e {
    PicFormat_Jpeg = 1,
    PicFormat_Bmp = 2,
};

// The host's snapshot controller: writes a picture of the frame that a live-view window shows
// into the host's snapshot folder (QSystem::GetSnapshotPath). A window is found by its render
// port (Play_Wnd_Info::iPort) together with its camera id; the picture has the size of the
// window's frame (Play_Wnd_Info::iPicWidth x iPicHeight), not of the widget. The controller is a
// widget of the host (its window flags are the caller's to set); it is never shown here. Owned
// by the host. GUI thread only. Results: 0 when the picture was written, -1 otherwise (no
// playing window with that port and camera, a format other than PicFormat_e, a folder or file
// that cannot be written).
class SYSTEMCOMMON_EXPORT QPicAccessCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit QPicAccessCtrl(QWidget *parent = nullptr);
    ~QPicAccessCtrl() override;

    // A snapshot the operator asked for: the frame of the window with that port showing
    // devInfo.strCameraId, as it is now. streamType is the window's (kept in the file name).
    // bShowPreview: the host would show the picture in this controller's window (this host does
    // not). frameTime: the time the file is named after; null: now. bAlarmPicture: the picture
    // belongs to an alarm (this host files it like any other).
    int CaptureSingle(const CapPicDevInfo &devInfo, int port, int picFormat, int streamType,
                      bool bShowPreview, const QDateTime &frameTime, bool bAlarmPicture);
    // The picture of a local recording that has just started: the frame of the window with
    // that port showing cameraId (its file name ends in "_record"). remark and bSilent are the
    // host's own (an empty remark and true from every caller; this host uses neither).
    int CapturePicForRecord(int port, const std::string &cameraId, int streamType, int picFormat,
                            const QString &remark, bool bSilent);

private:
    friend class SystemCommon::Standin::QPicAccessCtrlStandin;
    struct Private;
    std::unique_ptr<Private> d;
};
