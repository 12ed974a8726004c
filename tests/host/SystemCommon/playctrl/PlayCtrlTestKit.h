#pragma once
#include "RecordingListener.h"

#include "playctrl/VideoPane.h"

#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QEvent>
#include <QImage>
#include <QList>
#include <QRect>

#include <cstdint>
#include <string>

namespace PlayCtrlTest {

// The devices of the fixture: 1001 and 10010 online, 1002 offline.
constexpr int64_t kOnlineDevice = 1001;
constexpr int64_t kOfflineDevice = 1002;
inline const std::string kOnlineCamera = "1001$1$0$1";
inline const std::string kOfflineCamera = "1002$1$0$1";
extern const char kDeviceFixture[];

// A control of 400 x 300 pixels on screen with a listener, split into wndCount windows.
struct Grid
{
    explicit Grid(int wndCount, bool extraMessage = false);
    // Opens with stream type 2, open mode 1, selecting the window.
    int Open(int wnd, const std::string &camera, bool reconnect = true);
    Play_Wnd_Info Record(int wnd);
    VideoPane *Pane(int wnd) const;

    QRealPlayCtrl ctrl;
    RecordingListener listener;
};

// The windows of the control that its split shows.
QList<VideoPane *> ShownPanes(const QRealPlayCtrl &ctrl);
// How many of the pattern's colours a line through the upper part of the area meets.
int PatternColoursIn(const QImage &image, const QRect &area);
void SendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons);

} // namespace PlayCtrlTest
