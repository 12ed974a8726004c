/*
 * Checks how today's counts are loaded, counted on, re-queried and dropped at the change of day.
 * Events put in with Store() reach the counts only through a query, while those given to
 * AddAlarmEvent() are counted directly, and the tests use this difference to tell where a number
 * came from. Timer slots are run on demand with TickNow() instead of waiting for their intervals.
 * Results that come back through the event loop are then waited for or, in one test, deliberately
 * held up.
 */
#include "tst_listintake.h"
#include "IntakeFixture.h"

#include <AlarmCountsText.h>
#include <AlarmDayClock.h>
#include <threads/ThreadTimerStandin.h>

#include <SystemCommon/AlarmEventDBManager.h>

#include <QtTest>

#include <atomic>
#include <thread>

using SystemCommon::Standin::ThreadTimerStandin;

namespace {

// TickNow() picks timers by interval, so both values have to match the list's own. It returns how
// many it ticked: 1 while the list lives, 0 once it is gone.
constexpr int kRequeryMs = 20000;
constexpr int kDayCheckMs = 1000;

// Today's events of the configured sources and others the statistics must leave out.
QVector<AlarmEventHandleInfo_t> countedDay(const QDate &day)
{
    using VarnelTest::MakeAlarmEvent;
    const auto at = [&day](int hour) { return IntakeFixture::At(day, hour); };
    // Type 302 has two unhandled events (8:00 and 12:00) and two handled ones (9:00 and 13:00,
    // with the last argument 2) over two devices, which add up to 302:2/2. One event each gives
    // 303:1/0 and 5:1/0. The last three are left out: wrong channel for the type, type not
    // configured, and the day before.
    return {
        MakeAlarmEvent(12, 1, 302, at(8)),
        MakeAlarmEvent(12, 1, 302, at(9), 2),
        MakeAlarmEvent(12, 1, 303, at(10)),
        MakeAlarmEvent(12, 2, 5, at(11)),
        MakeAlarmEvent(5000000001, 1, 302, at(12)),
        MakeAlarmEvent(5000000001, 1, 302, at(13), 2),
        MakeAlarmEvent(12, 2, 303, at(14)), // not a type of its source
        MakeAlarmEvent(12, 1, 999, at(15)), // configured nowhere
        MakeAlarmEvent(12, 1, 302, IntakeFixture::At(day.addDays(-1), 23)),
    };
}

// count events of one source and type on the day, in batches the database takes at once.
void storeMany(IntakeFixture &fixture, int count, const QDate &day)
{
    // One record of a configured source is repeated throughout, so a query of the day finds just
    // one type.
    AlarmEventHandleInfo_t event = VarnelTest::MakeAlarmEvent(12, 1, 302, IntakeFixture::At(day, 6));
    while (count > 0) {
        // A count of 45,000 goes in as 20,000, 20,000 and 5,000; zero or less stores nothing.
        QVector<AlarmEventHandleInfo_t> batch(std::min(count, 20000), event);
        fixture.Host().Store(batch);
        count -= batch.size();
    }
}

} // namespace

void tst_ListIntake::statisticsAddSourcesOfOneType_data()
{
    QTest::addColumn<bool>("resetPage");
    QTest::newRow("back to the first page") << true;
    QTest::newRow("same page") << false;
}

void tst_ListIntake::statisticsAddSourcesOfOneType()
{
    QFETCH(bool, resetPage);
    QVector<AlarmEventHandleInfo_t> events = countedDay(IntakeFixture::Day);
    m_fixture->Host().Store(events);
    // Removes the setup's publish. The query publishes before it returns, so the count of 1 needs
    // no wait.
    m_fixture->Published().clear();
    m_fixture->List().QueryAlarmStatistic(resetPage);
    QCOMPARE(m_fixture->Published().count(), 1);
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("5:1/0 302:2/2 303:1/0|refresh|")
                                             + (resetPage ? "reset page" : "same page"));

    // Counted on from there as events come in, and published at the next tick.
    m_fixture->List().AddAlarmEvent(IntakeFixture::Event(0, 303));
    // Type 777 is configured nowhere, yet it is counted: the limit to configured sources applies
    // to the query, not to events that come in live.
    m_fixture->List().AddAlarmEvent(IntakeFixture::Event(0, 777));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->LastPublished(),
                              QStringLiteral("5:1/0 302:2/2 303:2/0 777:1/0|no refresh|same page"),
                              2000);
}

// The schemes the host starts with are those the list counted when it was made: no reload. An
// edit on the host reloads today's statistics over the new schemes on the first page, once.
void tst_ListIntake::schemeEditReloadsStatistics()
{
    // Stored after the list made its first count, so a reload would have something new to publish.
    QVector<AlarmEventHandleInfo_t> events = countedDay(IntakeFixture::Day);
    m_fixture->Host().Store(events);
    m_fixture->Published().clear();
    // Called by name; from the list's own thread the slot runs before invokeMethod returns, so its
    // effect can be checked at once. The result is false if there is no such slot.
    QVERIFY(QMetaObject::invokeMethod(&m_fixture->List(), "OnUpdateAlarmDB"));
    QCOMPARE(m_fixture->Published().count(), 0);

    AlarmSchemeRecord record;
    record.bEnable = true;
    // The scheme names the channel by its id 3, whereas events of that channel carry its number 1
    // ("12$1$0$1"). With the edit, the 999 event at 15:00, left out until now, is counted as
    // 999:1/0.
    m_fixture->Host().Services().Modules().AlarmSchemes().SetScheme({QStringLiteral("12$1$0$3"),
                                                                     999},
                                                                    record);
    QVERIFY(QMetaObject::invokeMethod(&m_fixture->List(), "OnUpdateAlarmDB"));
    QCOMPARE(m_fixture->Published().count(), 1);
    QCOMPARE(m_fixture->LastPublished(),
             QStringLiteral("5:1/0 302:2/2 303:1/0 999:1/0|refresh|reset page"));
    // Nothing was edited since the last call, so the number of publishes stays at 1.
    QVERIFY(QMetaObject::invokeMethod(&m_fixture->List(), "OnUpdateAlarmDB"));
    QCOMPARE(m_fixture->Published().count(), 1);
}

void tst_ListIntake::largeCountRequeryFromLimitOn_data()
{
    // The two rows sit on either side of the limit, and 100,000 itself already belongs to the
    // re-query.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("requeried");
    QTest::newRow("99,999: counted per source") << 99999 << false;
    QTest::newRow("100,000: every device and type") << 100000 << true;
}

void tst_ListIntake::largeCountRequeryFromLimitOn()
{
    QFETCH(int, stored);
    QFETCH(bool, requeried);
    // One short of the target: for 100,000, the query counts 99,999 and the event added to the
    // list below brings the total to the limit.
    storeMany(*m_fixture, stored - 1, IntakeFixture::Day);
    // Not a configured type, so the query per source leaves it out; it appears only if every type
    // is counted.
    QVector<AlarmEventHandleInfo_t> others{
        VarnelTest::MakeAlarmEvent(12, 1, 999, IntakeFixture::At(IntakeFixture::Day, 7))};
    m_fixture->Host().Store(others);
    m_fixture->List().QueryAlarmStatistic(false);
    // The last of them comes in through the list.
    m_fixture->List().AddAlarmEvent(IntakeFixture::Event(0, 302));
    // AddAlarmEvent() raised the list's count but not the database's. Without this record the
    // re-query would come back one lower.
    QVector<AlarmEventHandleInfo_t> last{
        VarnelTest::MakeAlarmEvent(12, 1, 302, IntakeFixture::At(IntakeFixture::Day, 9))};
    m_fixture->Host().Store(last);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->LastPublished(),
                              QStringLiteral("302:%1/0|no refresh|same page").arg(stored), 2000);

    m_fixture->Published().clear();
    QCOMPARE(ThreadTimerStandin::TickNow(kRequeryMs), 1);
    // Lets a result that was queued for this thread arrive, so that the absence of a publish means
    // something.
    QCoreApplication::processEvents();
    if (!requeried) {
        QCOMPARE(m_fixture->Published().count(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Published().count(), 1, 2000);
    // The total of 302 is unchanged, and the new 999:1/0 shows that the re-query was not limited
    // to the schemes.
    QCOMPARE(m_fixture->LastPublished(),
             QStringLiteral("302:%1/0 999:1/0|refresh|same page").arg(stored));
}

void tst_ListIntake::lateRequeryOfEndedDayDropped()
{
    const QDate nextDay = IntakeFixture::Day.addDays(1);
    storeMany(*m_fixture, 100000, IntakeFixture::Day);
    // A different type from the old day's, so a published text tells at once which day it belongs
    // to: 302:100000/0 or 5:1/0.
    QVector<AlarmEventHandleInfo_t> newDay{
        VarnelTest::MakeAlarmEvent(12, 2, 5, IntakeFixture::At(nextDay, 0))};
    m_fixture->Host().Store(newDay);
    VarnelTest::ModuleFixture::FixClock(QDateTime(IntakeFixture::Day, QTime(23, 59, 59)));
    m_fixture->List().QueryAlarmStatistic(false);
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:100000/0|refresh|same page"));

    // The re-query counts the old day; before its result is taken in, the day changes.
    QCOMPARE(ThreadTimerStandin::TickNow(kRequeryMs), 1);
    VarnelTest::ModuleFixture::FixClock(QDateTime(nextDay, QTime(0, 0)));
    // Runs the slot directly, without the event loop, so the pending result cannot be taken in
    // before the day has changed.
    QVERIFY(QMetaObject::invokeMethod(&m_fixture->List(), "OnClearCurDayDate"));
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("5:1/0|refresh|reset page"));

    // Taken in now, the old day's counts would be published again.
    m_fixture->Published().clear();
    // Runs the event loop long enough for the late result to be delivered.
    QTest::qWait(200);
    for (const QList<QVariant> &published : qAsConst(m_fixture->Published()))
        QCOMPARE(VarnelTest::CountsText(published.at(0).value<QMap<int, QPair<int, int>>>()),
                 QStringLiteral("5:1/0"));
    // The loop above may have had nothing to check, so the counts held now are published
    // explicitly and compared.
    m_fixture->List().RefreshAlarmStatisticData();
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("5:1/0|no refresh|same page"));
}

// The re-query at large counts fails (the database is out of reach): the counts stay as they
// were, and the next re-query, once the database answers again, replaces them.
void tst_ListIntake::failedRequeryKeepsCountsAndTriesAgain()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("alarm.db"));
    // A database in a file keeps its records over Close(), so the 100,000 are there again when the
    // same file is reopened.
    QVERIFY(m_fixture->Database().Open(file));
    storeMany(*m_fixture, 100000, IntakeFixture::Day);
    m_fixture->List().QueryAlarmStatistic(false);
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:100000/0|refresh|same page"));

    m_fixture->Database().Close();
    m_fixture->Published().clear();
    // The timer still ticks while the database is closed; only the query behind it fails, and
    // nothing is published.
    QCOMPARE(ThreadTimerStandin::TickNow(kRequeryMs), 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->Published().count(), 0);
    // Publishes the counts the list holds without a query, which is why it works with the database
    // closed and shows that they were kept.
    m_fixture->List().RefreshAlarmStatisticData();
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:100000/0|no refresh|same page"));

    QVERIFY(m_fixture->Database().Open(file));
    // Goes into the database only, so 303:1/0 can come from nowhere but the second re-query.
    QVector<AlarmEventHandleInfo_t> later{
        VarnelTest::MakeAlarmEvent(12, 1, 303, IntakeFixture::At(IntakeFixture::Day, 10))};
    m_fixture->Host().Store(later);
    m_fixture->Published().clear();
    QCOMPARE(ThreadTimerStandin::TickNow(kRequeryMs), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Published().count(), 1, 2000);
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:100000/0 303:1/0|refresh|same page"));
}

void tst_ListIntake::midnightEmptiesListAndReloads()
{
    const QDate nextDay = IntakeFixture::Day.addDays(1);
    // Stored in advance for the new day, so the reload at midnight has counts to find. The last
    // event of the set falls on Day itself and must stay out of them.
    QVector<AlarmEventHandleInfo_t> events = countedDay(nextDay);
    m_fixture->Host().Store(events);
    VarnelTest::ModuleFixture::FixClock(QDateTime(IntakeFixture::Day, QTime(23, 59, 59)));
    // More than the 18 cards of one page, and all dated before midnight, so the list, the cards
    // and the unhandled number each have something to lose.
    for (int id = 1; id <= 60; ++id)
        m_fixture->List().AddAlarmEvent(
            IntakeFixture::Event(id, 302, IntakeFixture::At(IntakeFixture::Day, 23)));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Database().UnHandleNum(), 60, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->CardIds().size(), 18, 2000);
    QSignalSpy dayChanged(&m_fixture->List(), &VarnelUI::QAlarmEventListsView::SignalClearDate);

    // A check at 23:59:59 sees the same day and must not announce anything.
    QCOMPARE(ThreadTimerStandin::TickNow(kDayCheckMs), 1);
    QCOMPARE(dayChanged.count(), 0); // the same day still
    m_fixture->Published().clear();
    VarnelTest::ModuleFixture::FixClock(QDateTime(nextDay, QTime(0, 0)));
    QCOMPARE(ThreadTimerStandin::TickNow(kDayCheckMs), 1);
    // The signal is out as soon as the tick returns, whereas the list is emptied through the event
    // loop and is waited for.
    QCOMPARE(dayChanged.count(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(m_fixture->ListedIds().isEmpty(), 2000);
    QVERIFY(m_fixture->CardIds().isEmpty());
    QCOMPARE(m_fixture->Database().UnHandleNum(), 0);
    QCOMPARE(m_fixture->Published().count(), 1);
    QCOMPARE(m_fixture->LastPublished(),
             QStringLiteral("5:1/0 302:2/2 303:1/0|refresh|reset page"));

    // Once only: the next check sees the new day.
    QCOMPARE(ThreadTimerStandin::TickNow(kDayCheckMs), 1);
    QCOMPARE(dayChanged.count(), 1);
}

void tst_ListIntake::listEndsWhileTimerThreadsRun()
{
    // At the limit, so that the re-query ticks below have real work to do while the list is
    // destroyed.
    storeMany(*m_fixture, 100000, IntakeFixture::Day);
    m_fixture->List().QueryAlarmStatistic(false);
    std::atomic<int> dayChanges{0};
    // A direct connection runs the counter on whichever thread emits the signal, hence the atomic;
    // it does not depend on this thread's event loop.
    QObject::connect(
        &m_fixture->List(), &VarnelUI::QAlarmEventListsView::SignalClearDate, &m_fixture->List(),
        [&dayChanges] { ++dayChanges; }, Qt::DirectConnection);

    // Both threads tick without pause, the day changing at every check, while the list goes:
    // its end waits for their slots (a re-query takes the statistics lock) and stops them.
    std::atomic<bool> stop{false};
    std::thread host([&stop] {
        for (int round = 0; !stop; ++round) {
            // Odd rounds stand on the next day and even ones on Day, so each check finds a day
            // other than the one before.
            VarnelTest::ModuleFixture::FixClock(
                QDateTime(IntakeFixture::Day.addDays(round % 2), QTime(12, 0)));
            ThreadTimerStandin::TickNow(kDayCheckMs);
            ThreadTimerStandin::TickNow(kRequeryMs);
        }
    });
    // Several changes must have been seen before the list goes, which shows that the other thread
    // is in full swing by then.
    QTRY_VERIFY_WITH_TIMEOUT(dayChanges > 3, 2000);
    m_fixture->DestroyList();
    // The other thread is still ticking here, so 0 means the list took its timers with it.
    QCOMPARE(ThreadTimerStandin::TickNow(kDayCheckMs), 0);
    QCOMPARE(ThreadTimerStandin::TickNow(kRequeryMs), 0);
    stop = true;
    host.join();
    // Runs last, with the thread joined, to deliver calls still queued; Qt discards those meant
    // for the destroyed list.
    QCoreApplication::processEvents();
}
