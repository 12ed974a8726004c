#include "AlarmEventPager.h"

#include <algorithm>

namespace VarnelUI {

AlarmEventPager::Move AlarmEventPager::OnScroll(int minimum, int maximum, int value, int pageStart,
                                                int matched)
{
    Move move;
    const bool atTop = value == minimum;
    const bool atBottom = value == maximum;
    if (!atTop && !atBottom)
        return move;
    if (atBottom && pageStart + kPageSize >= matched)
        return move; // the last page
    if (atTop) {
        if (pageStart == 0)
            return move;
        move.up = true;
        move.pageStart = std::max(pageStart - kPageSize, 0);
        move.scrollValue = maximum - kScrollInset;
    } else {
        move.pageStart = pageStart + 2 * kPageSize > matched ? matched - kPageSize
                                                             : pageStart + kPageSize;
        move.scrollValue = minimum + kScrollInset;
    }
    move.paged = true;
    return move;
}

} // namespace VarnelUI
