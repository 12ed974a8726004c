#pragma once
#include <SystemCommon/QVideoPlayDlg.h>

#include <QImage>

#include <string>

// The frames that the live-view windows of every QVideoPlayDlg show, for the snapshot
// controller. Each window set registers itself for its lifetime. GUI thread only.
namespace PlayFrames {

void Add(const QVideoPlayDlg::Private *windows);
void Remove(const QVideoPlayDlg::Private *windows);

// The whole frame shown now by a playing window with that render port and camera id (the first
// such window of the oldest window set); null when none plays it.
QImage CurrentFrame(int port, const std::string &cameraId);

} // namespace PlayFrames
