/*
 * Works out changes to one window's state, such as emptying it, zooming and panning, and answers
 * questions about cameras and devices. The functions change just the VideoWndState they are given
 * and do not repaint, so the caller refreshes the window afterwards. Zoom and pan use
 * VideoWndPainter::PictureRect, so window pixels are measured against the picture as it is drawn.
 */
#include "playctrl/VideoWndOps.h"

#include "devices/HostDevices.h"
#include <support/SourceId.h>
#include "playctrl/VideoWndPainter.h"

#include <KelvoLogic/IDeviceManager.h>

namespace SourceId = StandinSupport::SourceId;

namespace VideoWndOps {

bool ValidStreamType(int streamType)
{
    return streamType >= 1 && streamType <= 3;
}

QSize PictureSizeOf(int streamType)
{
    switch (streamType) {
    case 1: return QSize(1920, 1080);
    case 3: return QSize(352, 288);
    default: return QSize(704, 576);
    }
}

void ClearWnd(VideoWndState &state)
{
    // The record is replaced whole, so a field that must survive clearing has to be copied here by
    // name.
    Play_Wnd_Info record;
    record.iWndIndex = state.record.iWndIndex;
    record.hVideoWnd = state.record.hVideoWnd;
    state.record = record;
    state.text.clear();
    state.scaleMode = 0;
    state.scaleWidth = state.scaleHeight = 0;
    state.ivsShow = 0;
    state.paintRegion = state.drawLine = false;
    state.zoom = state.zoomAtPress = QRectF();
}

void KeepWaiting(VideoWndState &state)
{
    // A copy, not a reference: ClearWnd overwrites the record it is taken from.
    const Play_Wnd_Info kept = state.record;
    ClearWnd(state);
    state.record.strCameraId = kept.strCameraId;
    state.record.iStreamType = kept.iStreamType;
    state.record.iHost52 = kept.iHost52;
    state.record.iPicWidth = kept.iPicWidth;
    state.record.iPicHeight = kept.iPicHeight;
}

bool CameraDevice(const std::string &cameraId, int64_t &deviceId)
{
    return SourceId::DeviceOf(QByteArray::fromStdString(cameraId), deviceId);
}

bool ParseDeviceId(const std::string &text, int64_t &deviceId)
{
    return SourceId::ParseDecimal(QByteArray::fromStdString(text), deviceId);
}

bool IsDeviceOnline(int64_t deviceId)
{
    KelvoLogic::IDeviceManager *manager = HostDevices::Manager();
    return !manager || manager->IsDeviceOnline(deviceId);
}

bool BelongsTo(const VideoWndState &state, int64_t deviceId)
{
    // A camera id that cannot be read belongs to no device, not even to device 0.
    int64_t cameraDevice = 0;
    return state.HasCamera() && CameraDevice(state.record.strCameraId, cameraDevice)
           && cameraDevice == deviceId;
}

bool ZoomInto(VideoWndState &state, const QRect &window, const QRect &area)
{
    const QRect picture = VideoWndPainter::PictureRect(state, window);
    const QRect covered = area.intersected(picture);
    if (covered.isEmpty())
        return false;
    // Scaling by the part shown now lets zooms build on each other. In a 400 x 200 picture at the
    // origin, the area (100, 50, 200 x 100) gives zoom (0.25, 0.25, 0.5, 0.5); the same area again
    // gives (0.375, 0.375, 0.25, 0.25).
    const QRectF shown = state.Shown();
    const double sx = shown.width() / picture.width();
    const double sy = shown.height() / picture.height();
    state.zoom = QRectF(shown.left() + (covered.left() - picture.left()) * sx,
                        shown.top() + (covered.top() - picture.top()) * sy, covered.width() * sx,
                        covered.height() * sy);
    return true;
}

bool PanZoom(VideoWndState &state, const QRect &window, const QPoint &drag)
{
    if (state.zoom.isNull())
        return false;
    const QRect picture = VideoWndPainter::PictureRect(state, window);
    // drag is measured from the press, so it is applied to the zoom of that moment; adding it to
    // the current zoom would count earlier moves again.
    const QRectF start = state.zoomAtPress.isNull() ? state.zoom : state.zoomAtPress;
    // Dragging the picture right shows what lies left of it.
    QRectF moved = start.translated(-drag.x() * start.width() / picture.width(),
                                    -drag.y() * start.height() / picture.height());
    // Stops at the picture's edge and keeps the zoom's size: a left of -0.05 becomes 0, and a zoom
    // 0.5 wide goes no further than 0.5.
    moved.moveLeft(qBound(0.0, moved.left(), 1.0 - moved.width()));
    moved.moveTop(qBound(0.0, moved.top(), 1.0 - moved.height()));
    state.zoom = moved;
    return true;
}

} // namespace VideoWndOps
