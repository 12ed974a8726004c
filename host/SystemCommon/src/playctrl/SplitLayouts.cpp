/*
 * Describes window layouts as cells on a square grid and maps a cell to pixels. The host's table
 * is put together from even grids and from layouts with one big window. WndRect uses a layout as
 * it stands, without checking the window index or the grid size, so a layout of unknown origin
 * goes through IsValid first.
 */
#include "playctrl/SplitLayouts.h"

#include <array>

namespace SplitLayouts {
namespace {

// One big window over bigSpan x bigSpan cells at the top left, the rest of a grid x grid
// grid in single cells, row by row.
tagSplitInfo bigAndSmall(int grid, int bigSpan)
{
    tagSplitInfo info;
    info.iGridSize = grid;
    info.cells[0] = {0, 0, uint8_t(bigSpan), uint8_t(bigSpan)};
    int wnd = 1;
    for (int row = 0; row < grid; ++row) {
        for (int col = 0; col < grid; ++col) {
            // These cells lie under the big window, which cells[0] already describes.
            if (row < bigSpan && col < bigSpan)
                continue;
            info.cells[wnd++] = {uint8_t(col), uint8_t(row), 1, 1};
        }
    }
    // grid² - bigSpan² + 1 windows: 6 for (3, 2), 8 for (4, 3).
    info.iWndCount = wnd;
    return info;
}

std::array<tagSplitInfo, kSplitInfoTableSize> buildHostTable()
{
    return {Even(1), Even(4), bigAndSmall(3, 2), bigAndSmall(4, 3), Even(9), Even(16)};
}

} // namespace

tagSplitInfo *HostTable()
{
    // Built on the first call; later calls return the same array, so a write through the pointer
    // is seen by each caller.
    static std::array<tagSplitInfo, kSplitInfoTableSize> table = buildHostTable();
    return table.data();
}

tagSplitInfo Even(int wndCount)
{
    tagSplitInfo info;
    int grid = 1;
    // For 5 windows the grid becomes 3, and the last four of its nine cells stay empty.
    while (grid * grid < wndCount)
        ++grid;
    info.iGridSize = grid;
    info.iWndCount = wndCount;
    for (int wnd = 0; wnd < wndCount; ++wnd)
        info.cells[wnd] = {uint8_t(wnd % grid), uint8_t(wnd / grid), 1, 1};
    return info;
}

bool IsValid(const tagSplitInfo &info)
{
    // Checked first, because the loop below indexes cells up to iWndCount.
    if (info.iWndCount < 1 || info.iWndCount > tagSplitInfo::kMaxWnd || info.iGridSize < 1
        || info.iGridSize > tagSplitInfo::kMaxGrid)
        return false;
    for (int wnd = 0; wnd < info.iWndCount; ++wnd) {
        const tagSplitCell &cell = info.cells[wnd];
        if (cell.colSpan < 1 || cell.rowSpan < 1 || cell.col + cell.colSpan > info.iGridSize
            || cell.row + cell.rowSpan > info.iGridSize)
            return false;
    }
    return true;
}

QRect WndRect(const tagSplitInfo &info, int wnd, const QSize &area)
{
    const tagSplitCell &cell = info.cells[wnd];
    const int grid = info.iGridSize;
    // Both edges are rounded from the full size, so neighbours share an edge without a gap: width
    // 100 in 3 columns gives edges 0, 33, 66 and 100.
    const int left = cell.col * area.width() / grid;
    const int top = cell.row * area.height() / grid;
    const int right = (cell.col + cell.colSpan) * area.width() / grid;
    const int bottom = (cell.row + cell.rowSpan) * area.height() / grid;
    return QRect(left, top, right - left, bottom - top);
}

} // namespace SplitLayouts
