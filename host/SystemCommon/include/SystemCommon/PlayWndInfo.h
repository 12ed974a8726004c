#pragma once
#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <string>
#include <vector>

// The play control's record of one live-view window. Its layout is an interface with the host
// library: every field keeps its offset and width, host fields included (checked at compile
// time by the tests). The caller constructs it; the play control fills it in place.
struct Play_Wnd_Info
{
    std::string strCameraId; // "device$x$y$channel" of the camera in the window
    int32_t iHost32 = -1;
    int32_t iPort = 0;       // render port, handed to the render module and to snapshots
    WId hVideoWnd = 0;       // native window id of the window's video widget
    int32_t iStreamType = 0; // 1 main stream, 2 assist stream 1, 3 assist stream 2
    int32_t iHost52 = 0;
    int64_t iHost56 = 0;
    int32_t iAudioState = 0;   // non-zero while the audio of mode 0 is open
    int32_t iAudioState2 = 0;  // non-zero while the audio of mode 1 is open
    int32_t iZoomDrawMode = 0; // the electronic-zoom switch resets it to 0
    int32_t iTalkState = 0;    // non-zero while talk is open
    int32_t iTalkState2 = 0;   // the talk state that counts while iTalkMode is 3
    int32_t iHost84 = 0;
    int32_t iHost88 = 0;
    int32_t iInstantReplay = 0; // non-zero while instant replay runs
    int32_t iHost96 = 0;
    int32_t iRecording = 0; // non-zero while the window records locally
    int32_t iEZoom = 0;     // 1 while electronic zoom is on
    int32_t iHost108 = 0;
    int32_t iPlaying = 0; // 1 while video plays in the window
    int32_t iHost116 = 0;
    int32_t iPicWidth = 0; // picture size, start values of the render-size query
    int32_t iPicHeight = 0;
    int32_t iWndIndex = -1; // index of the window in the play control
    int32_t iHost132 = 0;
    uint8_t uHost136 = 0;
    uint8_t uHost137 = 1;
    uint8_t uHost138 = 0;
    int32_t iHost140 = 0;
    float fHost144 = -273.0f;
    int32_t iTalkMode = 0; // 3 selects iTalkState2
    int32_t iHost152 = 0;
    uint8_t uHost156[3] = {1, 1, 1};
    uint8_t uHost159 = 0;
    int64_t iHost160 = -1;
    int64_t iHost168 = 0;
    int32_t iZoomRegion = -1; // -1 while no zoom region is set
    int32_t iHost180 = -1;
    int32_t iHost184 = 0;
    int32_t iZoomStep = 0;  // the electronic-zoom switch resets it to 0
    int32_t iZoomShape = 3; // the electronic-zoom switch resets it to 3
    int32_t iHost196 = 0;
    int64_t iHost200 = 0;
    std::vector<int64_t> vecHost208;
    int64_t iHost232 = 0;
};
