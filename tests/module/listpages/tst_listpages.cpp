/*
 * Tests the paging arithmetic and the event filter by direct calls, without a list widget. Two
 * tables feed AlarmEventPager, one with scroll bar positions and one with wheel turns at the end
 * of the range, and a third feeds AlarmEventFilter::Matches. Qt Test calls a _data slot before the
 * test slot of the same name, which then runs once per row, so column names and types must agree
 * between the two.
 */
#include "tst_listpages.h"

#include <AlarmEventFilter.h>
#include <AlarmEventPager.h>

#include <QtTest>

#include <vector>

using VarnelUI::AlarmEventFilter;
using VarnelUI::AlarmEventPager;

// addColumn and QFETCH carry the device set by its metatype, so it has to be declared before their
// first use.
Q_DECLARE_METATYPE(AlarmEventFilter::DeviceSet)

void tst_ListPages::pageMoveOnScroll_data()
{
    QTest::addColumn<int>("pageStart");
    QTest::addColumn<int>("matched");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("scrollValue");

    // 40 records: 0 -> 18 -> 22 (the last page shows 22 to 39) -> 4 -> 0.
    QTest::newRow("40: bottom of the first page") << 0 << 40 << 0 << 600 << 600 << true << 18 << 2;
    // A full step would lead to 18 + 18 = 36, but with 18 records to a page the last start is 40 -
    // 18 = 22, so the move is cut short there.
    QTest::newRow("40: bottom of the second page, last page is full")
        << 18 << 40 << 0 << 600 << 600 << true << 22 << 2;
    QTest::newRow("40: bottom of the last page") << 22 << 40 << 0 << 600 << 600 << false << 22 << 0;
    // Upwards the start is 22 - 18 = 4, and from 4 the next step is held at 0. The bar lands at
    // 600 - 2 = 598, just off the end, so reaching an end again is a new change of value.
    QTest::newRow("40: top of the last page") << 22 << 40 << 0 << 600 << 0 << true << 4 << 598;
    QTest::newRow("40: top of the page at 4") << 4 << 40 << 0 << 600 << 0 << true << 0 << 598;
    QTest::newRow("40: top of the first page") << 0 << 40 << 0 << 600 << 0 << false << 0 << 0;
    QTest::newRow("inside the range") << 0 << 40 << 0 << 600 << 300 << false << 0 << 0;
    // With 36 records the last start is 36 - 18 = 18, where this page already stands. One record
    // more makes it 19, a page that repeats 17 records of the one before.
    QTest::newRow("36: second page is the last") << 18 << 36 << 0 << 600 << 600 << false << 18 << 0;
    QTest::newRow("37: the last page overlaps") << 18 << 37 << 0 << 600 << 600 << true << 19 << 2;
    QTest::newRow("a page or less never pages") << 0 << 18 << 0 << 600 << 600 << false << 0 << 0;
    // A range of a single value moves no bar: no gesture of the operator's.
    QTest::newRow("no range: the page stays") << 18 << 40 << 0 << 0 << 0 << false << 18 << 0;
}

void tst_ListPages::pageMoveOnScroll()
{
    QFETCH(int, pageStart);
    QFETCH(int, matched);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, paged);

    const AlarmEventPager::Move move = AlarmEventPager::OnScroll(minimum, maximum, value, pageStart,
                                                                 matched);
    QCOMPARE(move.paged, paged);
    // Rows that expect no move end here, so their newStart and scrollValue entries are never
    // compared.
    if (!paged)
        return;
    QTEST(move.pageStart, "newStart");
    QTEST(move.scrollValue, "scrollValue");
}

void tst_ListPages::pageTurnPastEnd_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("pageStart");
    QTest::addColumn<int>("maximum"); // the range starts at 0
    QTest::addColumn<bool>("paged");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("scrollValue");

    // A page that fits the view pages by the wheel alone.
    QTest::newRow("fits: down to the next page") << true << 0 << 0 << true << 18 << 0;
    QTest::newRow("fits: down on the last page") << true << 22 << 0 << false << 22 << 0;
    QTest::newRow("fits: up to the page before") << false << 22 << 0 << true << 4 << 0;
    QTest::newRow("fits: up on the first page") << false << 0 << 0 << false << 0 << 0;
    // A short range: the bar goes as far inside as there is room, never past the other end.
    QTest::newRow("range 1: down") << true << 0 << 1 << true << 18 << 0;
    // The usual distance from the end is 2, but the bar must stay short of the other end: a range
    // of 2 leaves 1, and a range of 1 leaves 0. Upwards it counts from the maximum, so 2 - 1 = 1
    // and 600 - 2 = 598.
    QTest::newRow("range 2: down") << true << 0 << 2 << true << 18 << 1;
    QTest::newRow("range 2: up") << false << 18 << 2 << true << 0 << 1;
    QTest::newRow("range 600: down") << true << 0 << 600 << true << 18 << 2;
    QTest::newRow("range 600: up") << false << 18 << 600 << true << 0 << 598;
}

void tst_ListPages::pageTurnPastEnd()
{
    QFETCH(bool, down);
    QFETCH(int, pageStart);
    QFETCH(int, maximum);
    QFETCH(bool, paged);

    // The match count is fixed at 40 for the whole table, which makes 22 the last page start in
    // its rows.
    const AlarmEventPager::Move move = AlarmEventPager::OnWheelPastEnd(down, 0, maximum, pageStart,
                                                                       40);
    QCOMPARE(move.paged, paged);
    if (!paged)
        return;
    QTEST(move.pageStart, "newStart");
    QTEST(move.scrollValue, "scrollValue");
}

void tst_ListPages::filterPassesEvent_data()
{
    QTest::addColumn<AlarmEventFilter::DeviceSet>("devices");
    QTest::addColumn<QVariantList>("checked");
    QTest::addColumn<QString>("sourceId");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<bool>("passes");

    // An empty set puts no limit on the device, so in the rows that use it the type alone decides.
    const AlarmEventFilter::DeviceSet every;
    const AlarmEventFilter::DeviceSet channel72{qMakePair(int64_t(7), 2)};
    // Channel 0 is a value like the others and no wildcard: (7, 0) passes "7$1$0$0" but hides
    // "7$1$0$2". In these four-field ids the first field is the device and the last the channel.
    const AlarmEventFilter::DeviceSet device7{qMakePair(int64_t(7), 0)};
    const QVariantList all{QStringLiteral("-1")};
    const QVariantList t302{QStringLiteral("302")};

    QTest::newRow("nothing checked hides every event")
        << every << QVariantList() << "7$1$0$2" << 302 << false;
    QTest::newRow("nothing checked beats a matching device")
        << channel72 << QVariantList() << "7$1$0$2" << 302 << false;
    QTest::newRow("All alone passes any type") << every << all << "7$1$0$2" << 999 << true;
    QTest::newRow("a checked type passes")
        << every << QVariantList{QStringLiteral("303"), QStringLiteral("302")} << "7$1$0$2" << 302
        << true;
    QTest::newRow("an unchecked type is hidden")
        << every << QVariantList{QStringLiteral("303")} << "7$1$0$2" << 302 << false;
    QTest::newRow("item data held as int")
        << every << QVariantList{302} << "7$1$0$2" << 302 << true;
    // Text that is no number converts to 0, so this checked item lets type 0 through.
    QTest::newRow("item data that is no number reads 0")
        << every << QVariantList{QStringLiteral("x")} << "7$1$0$2" << 0 << true;
    QTest::newRow("checked channel passes") << channel72 << t302 << "7$1$0$2" << 302 << true;
    QTest::newRow("another channel of it is hidden")
        << channel72 << t302 << "7$1$0$1" << 302 << false;
    QTest::newRow("another device is hidden") << channel72 << t302 << "8$1$0$2" << 302 << false;
    QTest::newRow("whole device passes its own events")
        << device7 << t302 << "7$1$0$0" << 302 << true;
    QTest::newRow("whole device is no channel of it")
        << device7 << t302 << "7$1$0$2" << 302 << false;
    // For types 24 and 25 only the device has to match: channel 5 passes although the set names
    // channel 2, or channel 0 in the next row.
    QTest::newRow("door event 24 on any pair of its device")
        << channel72 << all << "7$1$0$5" << 24 << true;
    QTest::newRow("door event 25 on any pair of its device")
        << device7 << all << "7$1$0$5" << 25 << true;
    QTest::newRow("door event of another device") << channel72 << all << "8$1$0$2" << 24 << false;
    QTest::newRow("other access-control types match exactly")
        << channel72 << all << "7$1$0$5" << 579 << false;
    QTest::newRow("device id beyond 32 bits")
        << AlarmEventFilter::DeviceSet{qMakePair(int64_t(5000000001), 1)} << all
        << "5000000001$1$0$1" << 5 << true;
    // 5000000001 - 4294967296 = 705032705, so a filter that cut device ids to 32 bits would let
    // this event through.
    QTest::newRow("device id beyond 32 bits is not its low half")
        << AlarmEventFilter::DeviceSet{qMakePair(int64_t(705032705), 1)} << all
        << "5000000001$1$0$1" << 5 << false;
}

void tst_ListPages::filterPassesEvent()
{
    QFETCH(AlarmEventFilter::DeviceSet, devices);
    QFETCH(QVariantList, checked);
    QFETCH(QString, sourceId);
    QFETCH(int, alarmType);

    AlarmEventFilter filter;
    filter.SetDevices(devices);
    // The table holds a QVariantList, which Qt knows as a metatype already, while the setter is
    // given a std::vector; hence the copy.
    filter.SetCheckedTypes(std::vector<QVariant>(checked.cbegin(), checked.cend()));
    AlarmEvent event;
    event.strSourceId = sourceId;
    event.iAlarmType = alarmType;
    QTEST(filter.Matches(event), "passes");
}

// Defines main for the whole test class, so it may stand in one source file only. Slots
// implemented in the other files run from here too.
QTEST_MAIN(tst_ListPages)
