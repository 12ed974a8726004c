/*
 * Works out, from the bar's range and the filtered count, which page a scroll or wheel turn leads
 * to and where the bar then stands.
 */
#include "AlarmEventPager.h"

#include <algorithm>

namespace VarnelUI {

AlarmEventPager::Move AlarmEventPager::OnScroll(int minimum, int maximum, int value, int pageStart,
                                                int matched)
{
    if (minimum == maximum || (value != minimum && value != maximum))
        return Move();
    return OnWheelPastEnd(value == maximum, minimum, maximum, pageStart, matched);
}

AlarmEventPager::Move AlarmEventPager::OnWheelPastEnd(bool down, int minimum, int maximum,
                                                      int pageStart, int matched)
{
    Move move;
    if (down) {
        if (pageStart + kPageSize >= matched)
            return move; // the last page
        // With 40 matches the starts go 0, 18, 22, as 36 would give a short page. The test above
        // keeps matched - kPageSize above zero.
        move.pageStart = pageStart + 2 * kPageSize > matched ? matched - kPageSize
                                                             : pageStart + kPageSize;
        // A range of 0 to 100 gives 2, a range of 0 to 1 gives 0.
        move.scrollValue = std::max(minimum, std::min(minimum + kScrollInset, maximum - 1));
    } else {
        if (pageStart == 0)
            return move;
        move.up = true;
        move.pageStart = std::max(pageStart - kPageSize, 0);
        move.scrollValue = std::min(maximum, std::max(maximum - kScrollInset, minimum + 1));
    }
    move.paged = true;
    return move;
}

} // namespace VarnelUI
