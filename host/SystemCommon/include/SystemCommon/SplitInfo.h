#pragma once
#include <cstdint>

// One cell block of a split layout, in grid cells.
struct tagSplitCell
{
    uint8_t col = 0;
    uint8_t row = 0;
    uint8_t colSpan = 1;
    uint8_t rowSpan = 1;
};

// A window layout of the play control: the control is divided into iGridSize x iGridSize
// cells, and window i covers cells[i]. Windows from iWndCount on are not shown.
struct tagSplitInfo
{
    static constexpr int kMaxWnd = 64;
    static constexpr int kMaxGrid = 8;

    int32_t iWndCount = 0;
    int32_t iGridSize = 0;
    tagSplitCell cells[kMaxWnd];
};

// The host's split-layout table (a tagSplitInfo array handed out by the plug-in manager) holds
// this many entries: 1, 4, 6, 8, 9 and 16 windows, in this order.
constexpr int kSplitInfoTableSize = 6;
