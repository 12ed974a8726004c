// Ring clicks: the query they start, the signal to the main window, and rings replaced while a
// click is under way.
#include "tst_statisticsstrip.h"

#include "StripRig.h"

#include <QAlarmEventListsView.h>
#include <QAlarmEventMainWnd.h>
#include <QAlarmEventRealStatistic.h>
#include <QAlarmEventShowView.h>

#include <alarmschemes/AlarmSchemeCommonStandin.h>
#include <charts/ChartReadback.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/GraphDataBar.h>
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using SystemCommon::RingDataBar;
using SystemCommon::Standin::ChartReadback;
using VarnelUI::QAlarmEventShowView;

namespace {

// What SignalAlarmShow carried, each time.
struct Shown
{
    // -1 stands for the total ring, which covers all types.
    int type = 0;
    QList<AlarmEventHandleInfo_t> alarms;
    // The count of all matching events, which can exceed the length of alarms, as that list stops
    // at 18.
    int number = 0;
};

// shown is captured by reference and has to outlive every emission of the signal. The strip is
// also the connection's context, so the connection ends with it.
QList<Shown> *record(QAlarmEventShowView &strip, QList<Shown> &shown)
{
    QObject::connect(&strip, &QAlarmEventShowView::SignalAlarmShow, &strip,
                     [&shown](int type, QList<AlarmEventHandleInfo_t> &alarms, int number) {
                         // The signal passes the list by reference, so a copy is kept for checks
                         // made after the emission.
                         shown << Shown{type, alarms, number};
                     });
    return &shown;
}

RingDataBar *totalRingOf(StripRig &rig)
{
    return rig.Page1()->findChild<RingDataBar *>(QStringLiteral("wgtRingBar"));
}

// Rings are told apart by their drawn title, so the types in use need distinct names. The result
// is null if none of the current rings has that title.
RingDataBar *ringOf(StripRig &rig, int type)
{
    for (RingDataBar *ring : rig.Rings()) {
        if (ChartReadback::Of(*ring).title == AlarmSchemeCommon::GetAlarmNameByType(type, false, 0))
            return ring;
    }
    return nullptr;
}

void clickCentre(RingDataBar *ring)
{
    // The height is fixed while x follows the ring's width. The click is handled before the call
    // returns, apart from whatever the strip queues.
    QTest::mouseClick(ring, Qt::LeftButton, Qt::NoModifier, QPoint(ring->width() / 2, 90));
}

// Today: 20 unhandled events of 302 and 10 of 5, 3 handled ones of 302; yesterday 2 unhandled.
void storeDay(StripRig &rig)
{
    // The last argument is the first event's offset in seconds from 8:00:00, with one event per
    // second after it. The handled events start at 600 and are newer than every unhandled one, so
    // a query that ignored the handling state would return them first.
    rig.StoreEvents(302, StripRig::kToday, 20, 16, 0);
    rig.StoreEvents(5, StripRig::kToday, 10, 16, 100);
    rig.StoreEvents(302, StripRig::kToday, 3, 2, 600);
    rig.StoreEvents(302, StripRig::kToday.addDays(-1), 2);
}

// Each pair is (unhandled, handled) and has to agree with today's events in storeDay, since the
// tests publish these numbers themselves.
const QMap<int, QPair<int, int>> kDayCounts{{302, {20, 3}}, {5, {10, 0}}};

} // namespace

void tst_StatisticsStrip::ringClickShowsNewestUnhandledOfItsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    // 20 events of type 302 and 10 of type 5. Yesterday's 2 must not be counted.
    QTest::newRow("total ring") << -1 << 30;
    QTest::newRow("ring of type 5") << 5 << 10;
    QTest::newRow("ring of a type without unhandled events") << 303 << 0;
}

void tst_StatisticsStrip::ringClickShowsNewestUnhandledOfItsType()
{
    QFETCH(int, type);
    QFETCH(int, number);
    StripRig rig;
    storeDay(rig);
    rig.SetRingRowWidth(1000);
    QMap<int, QPair<int, int>> counts = kDayCounts;
    // Gives type 303 a ring although no event of it is stored. Clicking it must still send the
    // signal, with an empty list.
    counts[303] = {0, 1};
    rig.Publish(counts);
    QList<Shown> shown;
    record(rig.Strip(), shown);
    if (type == -1) {
        clickCentre(totalRingOf(rig));
    } else {
        rig.Strip().OnNext();
        clickCentre(ringOf(rig, type));
    }
    // The query and the signal come after the click's own handling has returned.
    QCOMPARE(shown.size(), 0);
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown[0].type, type);
    QCOMPARE(shown[0].number, number);
    // The list is cut at 18 while number stays whole. The total ring lists 18 of 30: the 10 of
    // type 5, then the 8 newest of 302.
    QCOMPARE(shown[0].alarms.size(), std::min(number, 18));
    for (int i = 0; i < shown[0].alarms.size(); ++i) {
        const AlarmEventHandleInfo_t &event = shown[0].alarms[i];
        QCOMPARE(event.iHandleState, 16);
        QCOMPARE(event.dtAlarmTime.date(), StripRig::kToday);
        if (type != -1)
            QCOMPARE(event.iAlarmType, type);
        // The order can be checked strictly because no two unhandled events of the day share a
        // second.
        if (i > 0)
            QVERIFY(shown[0].alarms[i - 1].dtAlarmTime > event.dtAlarmTime);
    }
    if (type == -1) // the newest of the day: the last of type 5, at 8:01:49
        QCOMPARE(shown[0].alarms.first().dtAlarmTime.time(), QTime(8, 1, 49));
}

void tst_StatisticsStrip::clickOnAReplacedRingDoesNothing()
{
    StripRig rig;
    storeDay(rig);
    rig.SetRingRowWidth(1000);
    rig.Publish(kDayCounts);
    rig.Strip().OnNext();
    // QPointer turns null when the ring is deleted, so the test can tell a ring that is only
    // replaced from one that is gone.
    QPointer<RingDataBar> old = ringOf(rig, 302);
    QVERIFY(old);
    rig.Publish(kDayCounts, true); // a refresh replaces the rings
    QVERIFY(old);                  // deleted later, not yet
    QVERIFY(!rig.Rings().contains(old.data()));
    QList<Shown> shown;
    record(rig.Strip(), shown);
    // The signal is emitted directly, as from a click still in progress when the refresh swapped
    // the rings. The old ring must no longer lead to a query.
    emit old->SignalMouseClicked(SystemCommon::RingArea_Ring);
    // Absence of a signal cannot be polled for, hence a fixed wait. It also runs the pending
    // deletion that the last check relies on.
    QTest::qWait(50);
    QCOMPARE(shown.size(), 0);
    QVERIFY(!old);
}

void tst_StatisticsStrip::clickKeepsTheTypeOfItsRingWhenRedrawnBeforeTheQuery()
{
    StripRig rig;
    storeDay(rig);
    rig.SetRingRowWidth(400);
    rig.Publish(kDayCounts);
    rig.Strip().OnNext();
    RingDataBar *first = rig.Rings().first();
    QCOMPARE(ChartReadback::Of(*first).title, AlarmSchemeCommon::GetAlarmNameByType(302, false, 0));
    QList<Shown> shown;
    record(rig.Strip(), shown);
    // At this point 302 leads with 23 events against 10. The type must be stored with the click,
    // because the redraw below reuses this ring object for type 5, which then has 40.
    clickCentre(first);
    // Before the queued query runs, 5 overtakes 302 and takes the first slot.
    rig.Publish({{302, {20, 3}}, {5, {40, 0}}});
    QCOMPARE(ChartReadback::Of(*first).title, AlarmSchemeCommon::GetAlarmNameByType(5, false, 0));
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown[0].type, 302);
    QCOMPARE(shown[0].number, 20);
}

void tst_StatisticsStrip::redrawDuringThePopupLoopLeavesTheRingAlive_data()
{
    QTest::addColumn<bool>("totalRing");
    QTest::newRow("total ring on page 1") << true;
    QTest::newRow("type ring on page 2") << false;
}

void tst_StatisticsStrip::redrawDuringThePopupLoopLeavesTheRingAlive()
{
    QFETCH(bool, totalRing);
    StripRig rig;
    storeDay(rig);
    rig.SetRingRowWidth(1000);
    rig.Publish(kDayCounts);
    if (!totalRing)
        rig.Strip().OnNext();
    // The ring is watched, not merely pointed at, because it is deleted inside the signal handler
    // below.
    QPointer<RingDataBar> clicked = totalRing ? totalRingOf(rig) : ringOf(rig, 302);
    int shown = 0;
    // The main window's pop-up: a modal loop in which the list refreshes, the window is resized
    // and whatever was deleted later goes.
    connect(&rig.Strip(), &QAlarmEventShowView::SignalAlarmShow, &rig.Strip(),
            [&](int, QList<AlarmEventHandleInfo_t> &, int) {
                ++shown;
                QEventLoop loop;
                // With the loop as its context and no delay, this runs as soon as loop.exec()
                // starts, while the click's signal is still being delivered.
                QTimer::singleShot(0, &loop, [&] {
                    rig.Publish(kDayCounts, true);
                    rig.SetRingRowWidth(800);
                    // Deferred deletions normally wait until control is back in an event loop.
                    // Forcing them here removes the clicked ring before the code that sent the
                    // signal resumes, so that code must not touch the ring afterwards.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    loop.quit();
                });
                loop.exec();
            });
    clickCentre(clicked);
    QTRY_COMPARE(shown, 1);
    QVERIFY(!clicked);
    // The strip goes on: the new page answers a click.
    RingDataBar *again = totalRing ? totalRingOf(rig) : ringOf(rig, 302);
    QVERIFY(again);
    // The second click goes through the same handler, so the page is replaced once more during it.
    clickCentre(again);
    QTRY_COMPARE(shown, 2);
}

void tst_StatisticsStrip::withoutAHostTheStripShowsZerosAndClicksFindNothing()
{
    // No host services at all: no alarm event manager, an empty module table.
    QWidget window;
    auto *strip = new QAlarmEventShowView(&window);
    window.resize(1200, 200);
    window.show();
    strip->resize(1200, 200);
    strip->OnAlarmNumberChanged({{302, {2, 1}}}, true, false);
    // The seven-day data is loaded in the background, and the lines are final only when that has
    // ended.
    QTRY_VERIFY(!strip->IsLoadingSevenDay());
    auto *page = strip->findChild<VarnelUI::QAlarmEventRealStatistic *>();
    QVERIFY(page);
    auto *lines = page->findChild<SystemCommon::TriangleDataBar *>();
    // value(0) yields an empty line if there is none, so the comparison fails instead of inserting
    // one.
    QCOMPARE(ChartReadback::Of(*lines).lines.value(0).vecValues, QVector<int>(7, 0));
    QList<Shown> shown;
    record(*strip, shown);
    clickCentre(page->findChild<RingDataBar *>(QStringLiteral("wgtRingBar")));
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown[0].type, -1);
    QVERIFY(shown[0].alarms.isEmpty());
    QCOMPARE(shown[0].number, 0);
}

void tst_StatisticsStrip::mainWindowWiresTheStrip()
{
    // The host services are set up before the window and, as locals are destroyed in reverse
    // order, outlive it.
    VarnelTest::ModuleFixture host;
    VarnelUI::QAlarmEventMainWnd window;
    auto *strip = window.findChild<QAlarmEventShowView *>();
    QVERIFY(strip);
    QCOMPARE(strip->objectName(), QString("wgtAlarmStatistic"));
    QCOMPARE(strip->parentWidget()->objectName(), QString("wgtMain"));
    QCOMPARE(strip->height(), 200);
    auto *list = window.findChild<VarnelUI::QAlarmEventListsView *>();
    // Emitting the list's own signal shows that the window connects it to the strip: two types
    // must give two bars.
    emit list->SignalAlarmNumberChanged({{302, {1, 0}}, {5, {2, 0}}}, false, false);
    auto *page = strip->findChild<VarnelUI::QAlarmEventRealStatistic *>();
    QVERIFY(page);
    auto *bars = page->findChild<SystemCommon::GraphDataBar *>();
    QCOMPARE(int(ChartReadback::Of(*bars).items.size()), 2);

    // The host renames a type: the strip reads the names afresh.
    SystemCommon::Standin::AlarmSchemeCommonStandin::SetAlarmName(302, QStringLiteral("Renamed"));
    // The new name is already in place when the rename is announced, so the strip finds it on
    // reading again. Type 302 is the last bar, behind type 5 with its larger count.
    host.Database().RenameAlarmType(302, QStringLiteral("Renamed"));
    QTRY_COMPARE(ChartReadback::Of(*bars).items.back().strName, QString("Renamed"));
}
