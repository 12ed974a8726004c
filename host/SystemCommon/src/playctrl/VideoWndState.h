#pragma once
#include <SystemCommon/PlayWndInfo.h>

#include <QRectF>
#include <QString>

// Everything a video window shows, kept by its QVideoPlayDlg for all 64 windows whether or not
// the window is in the current split. GUI thread only.
struct VideoWndState
{
    // What the play control reports about the window; a camera id without iPlaying means the
    // window waits for its device to come online.
    Play_Wnd_Info record;
    QString text;           // OutPutWndText, shown over everything
    QString barText;        // SetBtnDlgText, shown in the button bar
    bool barForced = false; // ShowBtnDlg(true): the bar shows even without the mouse
    bool alarmMark = false; // SetHasAlarmEventInfo
    int scaleMode = 0;      // 0 the picture fills the window, 1 it keeps its proportion
    int scaleWidth = 0;     // proportion asked for with scale mode 1; 0 the picture's own
    int scaleHeight = 0;
    int ivsShow = 0;          // SetIVSShowEnable
    bool paintRegion = false; // a drag selects a region (OnMouseSelected)
    bool drawLine = false;    // a drag draws its rectangle
    QRectF zoom;              // part of the picture shown, in picture fractions; null: all
    QRectF zoomAtPress;       // zoom when the left button went down, for panning

    bool HasCamera() const { return !record.strCameraId.empty(); }
    bool IsPlaying() const { return record.iPlaying != 0; }
    // The part of the picture shown, in picture fractions.
    QRectF Shown() const { return zoom.isNull() ? QRectF(0, 0, 1, 1) : zoom; }
};
