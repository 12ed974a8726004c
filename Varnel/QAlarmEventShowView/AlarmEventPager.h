#pragma once

namespace VarnelUI {

// Paging of the alarm list by scrolling past the top or the bottom of the card view. The view
// reports its scroll bar (minimum, maximum, value); a report at the top asks for the page
// before, one at the bottom for the page after. Pages start every kPageSize records, except the
// last page, which always shows the last kPageSize records and so may repeat records of the
// page before it. A range too small to scroll is top and bottom at once: it stays on the last
// page and otherwise moves up. A plain calculation; any thread.
class AlarmEventPager
{
public:
    static constexpr int kPageSize = 18;
    // How far inside the new page's scroll range the bar is put, so that a further turn past
    // the same end pages again.
    static constexpr int kScrollInset = 2;

    struct Move
    {
        bool paged = false; // false: the page stays
        bool up = false;
        int pageStart = 0;   // the first record of the new page, in the filtered list
        int scrollValue = 0; // where the new page's scroll bar goes
    };

    // pageStart: the page on show; matched: the number of records that pass the filter.
    static Move OnScroll(int minimum, int maximum, int value, int pageStart, int matched);
};

} // namespace VarnelUI
