#pragma once

namespace VarnelUI {

// Paging of the alarm list by scrolling past the top or the bottom of the card view. The bar
// reaching its top (a drag, or the wheel moving it there) asks for the page before, its bottom
// for the page after; so does a turn of the wheel past the end the bar stands at, which is the
// only way to page where the whole page fits the view. Pages start every kPageSize records,
// except the last page, which always shows the last kPageSize records and so may repeat records
// of the page before it. A plain calculation; any thread.
class AlarmEventPager
{
public:
    static constexpr int kPageSize = 18;
    // How far inside the new page's scroll range the bar is put, so that a further turn past
    // the same end pages again; a range too short for it puts the bar as far in as it goes.
    static constexpr int kScrollInset = 2;

    struct Move
    {
        bool paged = false; // false: the page stays
        bool up = false;
        int pageStart = 0;   // the first record of the new page, in the filtered list
        int scrollValue = 0; // where the new page's scroll bar goes
    };

    // The bar moved to value. pageStart: the page on show; matched: the number of records that
    // pass the filter. A range of a single value is no move of the operator's: the page stays.
    static Move OnScroll(int minimum, int maximum, int value, int pageStart, int matched);
    // The wheel turned past the end of the bar's range (minimum to maximum); down: towards the
    // bottom.
    static Move OnWheelPastEnd(bool down, int minimum, int maximum, int pageStart, int matched);
};

} // namespace VarnelUI
