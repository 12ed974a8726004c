#pragma once
#include "playctrl/VideoWndState.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <string>

// What the play control does to a window's state.
namespace VideoWndOps {

// 1 main stream, 2 assist stream 1, 3 assist stream 2.
bool ValidStreamType(int streamType);
// The picture size a stream type delivers.
QSize PictureSizeOf(int streamType);

// Back to an empty window; the window's index, native window, alarm mark and bar stay.
void ClearWnd(VideoWndState &state);
// Stops the video but keeps what is needed to open it again.
void KeepWaiting(VideoWndState &state);

// The device of a camera id ("device$x$y$channel": its first field, in decimal).
bool CameraDevice(const std::string &cameraId, int64_t &deviceId);
// A device id given on its own, as decimal text.
bool ParseDeviceId(const std::string &text, int64_t &deviceId);
// True unless the host's device manager reports the device offline (also without one).
bool IsDeviceOnline(int64_t deviceId);
// The window holds a camera of that device.
bool BelongsTo(const VideoWndState &state, int64_t deviceId);

// Zooms into the part of the picture that area (window coordinates) covers now, in a window of
// that rectangle; false when it covers none of the picture.
bool ZoomInto(VideoWndState &state, const QRect &window, const QRect &area);
// Moves the zoom the left button found by the drag vector (window pixels), kept inside the
// picture; false when the window is not zoomed.
bool PanZoom(VideoWndState &state, const QRect &window, const QPoint &drag);

} // namespace VideoWndOps
