#pragma once
#include <SystemCommon/SplitInfo.h>

#include <QRect>
#include <QSize>

// The window layouts of the play control.
namespace SplitLayouts {

// The host's split-layout table, kSplitInfoTableSize entries; the shell and the test kit hand it
// to the plug-in manager (slot 43). Lives for the whole process.
tagSplitInfo *HostTable();

// An even grid of the smallest square that holds wndCount windows (1 to 64).
tagSplitInfo Even(int wndCount);

// A layout the control can show: 1 to 64 windows, each inside a grid of at most 8 x 8 cells.
bool IsValid(const tagSplitInfo &info);

// Where window wnd of the layout lies in an area of that size.
QRect WndRect(const tagSplitInfo &info, int wnd, const QSize &area);

} // namespace SplitLayouts
