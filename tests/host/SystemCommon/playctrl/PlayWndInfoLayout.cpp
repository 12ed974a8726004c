// The window record as the host library lays it out.
#include <FieldLayout.h>

#include <SystemCommon/PlayWndInfo.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Checked while compiling: a field added, removed or resized in a way that changes the total stops
// the build.
static_assert(sizeof(Play_Wnd_Info) == 240, "Play_Wnd_Info is 240 bytes");
static_assert(alignof(Play_Wnd_Info) == 8, "Play_Wnd_Info is 8-byte aligned");

#define AT(field, offset, width) VARNEL_CHECK_FIELD(Play_Wnd_Info, field, offset, width)

// Each offset is the previous offset plus its width, unless alignment leaves a gap. The first
// field fills 0 to 31, so the next starts at 32.
AT(strCameraId, 0, 32);
AT(iHost32, 32, 4);
AT(iPort, 36, 4);
AT(hVideoWnd, 40, 8);
AT(iStreamType, 48, 4);
AT(iHost52, 52, 4);
AT(iHost56, 56, 8);
AT(iAudioState, 64, 4);
AT(iAudioState2, 68, 4);
AT(iZoomDrawMode, 72, 4);
AT(iTalkState, 76, 4);
AT(iTalkState2, 80, 4);
AT(iHost84, 84, 4);
AT(iHost88, 88, 4);
AT(iInstantReplay, 92, 4);
AT(iHost96, 96, 4);
AT(iRecording, 100, 4);
AT(iEZoom, 104, 4);
AT(iHost108, 108, 4);
AT(iPlaying, 112, 4);
AT(iHost116, 116, 4);
AT(iPicWidth, 120, 4);
AT(iPicHeight, 124, 4);
AT(iWndIndex, 128, 4);
AT(iHost132, 132, 4);
AT(uHost136, 136, 1);
AT(uHost137, 137, 1);
AT(uHost138, 138, 1);
// The byte at 139 is padding: the field before ends at 138 + 1, and a 4-byte field must start at a
// multiple of 4.
AT(iHost140, 140, 4);
AT(fHost144, 144, 4);
AT(iTalkMode, 148, 4);
AT(iHost152, 152, 4);
AT(uHost156, 156, 3);
AT(uHost159, 159, 1);
AT(iHost160, 160, 8);
AT(iHost168, 168, 8);
AT(iZoomRegion, 176, 4);
AT(iHost180, 180, 4);
AT(iHost184, 184, 4);
AT(iZoomStep, 188, 4);
AT(iZoomShape, 192, 4);
AT(iHost196, 196, 4);
AT(iHost200, 200, 8);
AT(vecHost208, 208, 24);
// The last field ends at 232 + 8 = 240, the size asserted above, so no padding follows it.
AT(iHost232, 232, 8);

#undef AT
#pragma GCC diagnostic pop
