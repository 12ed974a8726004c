/*
 * Drives a real alarm list through HandlingFixture, which stores events, feeds them to the list,
 * delivers handling results and sets the clock that the confirmation queue goes by. A test usually
 * stores an event, feeds it, handles it or lets it disappear, then ticks the clock and compares
 * the cards, the statistics, the queue size and the stored state. State 2 is handled and 16
 * unhandled; a statistics pair holds the unhandled count first, then the handled one. Events of
 * channel 1 with a scheme open non-modal dialogs, those of channel 2 open none, so channel 2
 * serves the tests that need no dialog. Dialogs load and close through the event loop, hence the
 * QTRY checks and processEvents calls.
 */
#include "tst_listhandling.h"

#include "HandlingFixture.h"

#include <HandleAlarmEventDlg.h>
#include <HandleDlgEntry.h>

#include <DeviceManager.h>
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmInfoText.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <TqGui/TqCustomDialog.h>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using VarnelUI::QAlarmEventListsView;

namespace {

QDateTime at(int hour, int minute = 0, int second = 0)
{
    return QDateTime(HandlingFixture::Day, QTime(hour, minute, second));
}

VarnelUI::HandleAlarmEventDlg *asDialog(QWidget *widget)
{
    return qobject_cast<VarnelUI::HandleAlarmEventDlg *>(widget);
}

// Works on its by-value parameter, so the caller's event keeps state 16 and can still be fed or
// compared. The event id is kept, which is how the result finds its record.
AlarmEventHandleInfo_t handledCopy(AlarmEventHandleInfo_t event)
{
    event.iHandleState = 2;
    event.strHandler = QStringLiteral("night shift");
    event.strRemark = QStringLiteral("checked on camera");
    event.dtHandleTime = at(12, 0, 1);
    return event;
}

} // namespace

void tst_ListHandling::keysAreBuiltInOneStep()
{
    AlarmEvent event;
    // The key itself holds a place marker. Built with two chained arg() calls, the second would
    // fill the marker inside the key: "%1-%2" would end as "12$1$0$302-%2" instead of
    // "12$1$0$%1-302".
    event.strSourceKey = QStringLiteral("12$1$0$%1");
    event.iAlarmType = 302;
    QCOMPARE(VarnelUI::HandleDlgKeys::KeyOf(event), QStringLiteral("12$1$0$%1-302"));
}

void tst_ListHandling::eleventhKeyClosesTheOldestAlarmsDialog_data()
{
    QTest::addColumn<bool>("timed");
    QTest::newRow("oldest alarm of the ten goes") << true;
    QTest::newRow("no times stored: one goes all the same") << false;
}

void tst_ListHandling::eleventhKeyClosesTheOldestAlarmsDialog()
{
    QFETCH(bool, timed);
    HandlingFixture f;
    QList<AlarmEventHandleInfo_t> events;
    // Eleven types give eleven keys, one more than the list keeps open. The times run from 9:10 to
    // 9:20, except for index 4 at 9:00, so the dialog to go is neither the first nor the last one
    // fed.
    for (int i = 0; i < 11; ++i) {
        // The fifth event is the oldest alarm.
        AlarmEventHandleInfo_t event = f.Store(12, 1, 301 + i, at(9, i == 4 ? 0 : 10 + i));
        // Changes the fed copy only; the stored record keeps its time.
        if (!timed)
            event.tAlarmTime = 0;
        events << event;
        f.Feed(event);
    }
    QCoreApplication::processEvents();
    QCOMPARE(f.List().OpenHandleDlgCount(), 10);
    QTRY_COMPARE(f.ShownDialogs().size(), 10);
    // Without times there is no oldest alarm, so the test settles for the count and does not say
    // which dialog went.
    if (!timed)
        return;
    QList<int> shown;
    for (QWidget *dialog : f.ShownDialogs())
        shown << asDialog(dialog)->AlarmInfo().iEventId;
    QVERIFY(!shown.contains(events.at(4).iEventId));
    QVERIFY(shown.contains(events.at(10).iEventId));
}

void tst_ListHandling::secondOccurrenceReloadsTheDialog()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t first = f.Store(12, 1, 302, at(9));
    // Same device, channel and type as the first event, hence the same key: the open dialog is
    // reused. The new event reaches it a little later, so the id is waited for.
    const AlarmEventHandleInfo_t second = f.Store(12, 1, 302, at(9, 5));
    f.Feed(first);
    f.Feed(second);
    QCOMPARE(f.List().OpenHandleDlgCount(), 1);
    QCOMPARE(f.ShownDialogs().size(), 1);
    QTRY_COMPARE(asDialog(f.ShownDialogs().first())->AlarmInfo().iEventId, second.iEventId);
}

void tst_ListHandling::alarmStormLoadsOnlyTheDialogsThatStay()
{
    HandlingFixture f;
    QList<AlarmEventHandleInfo_t> events;
    for (int i = 0; i < 100; ++i) {
        // The 100 events, one second apart, run through 11 keys, so each key comes back every 11
        // events. Events 90 to 99 cover ten different keys; the eleventh, type 302, was last seen
        // at event 89 and is the oldest, so its dialog is the one missing at the end.
        events << f.Store(12, 1, 301 + i % 11, at(9, 0, 0).addSecs(i));
        f.Feed(events.last());
    }
    // A burst on the GUI thread: the first dialog at once, the others waiting for their turn
    // (one made per alarm would leave a hundred dialogs here, 90 of them closed).
    QCOMPARE(f.List().findChildren<VarnelUI::HandleAlarmEventDlg *>().size(), 1);
    QCOMPARE(f.List().OpenHandleDlgCount(), 10);
    QTRY_COMPARE(f.ShownDialogs().size(), 10);
    QList<int> shown;
    for (QWidget *dialog : f.ShownDialogs())
        shown << asDialog(dialog)->AlarmInfo().iEventId;
    // The order of the shown dialogs is not part of the check, so both lists are compared by
    // rising event id; the newest list relies on Store giving out rising ids.
    std::sort(shown.begin(), shown.end());
    QList<int> newest;
    for (int i = 90; i < 100; ++i)
        newest << events.at(i).iEventId;
    QCOMPARE(shown, newest);
}

void tst_ListHandling::disappearanceConfirmsTheStoredRecord_data()
{
    QTest::addColumn<bool>("withEntry");
    QTest::newRow("the source's dialog is open") << true;
    QTest::newRow("no dialog for the source") << false;
}

void tst_ListHandling::disappearanceConfirmsTheStoredRecord()
{
    QFETCH(bool, withEntry);
    HandlingFixture f;
    // Channel 2's scheme opens no dialog.
    const AlarmEventHandleInfo_t event = f.Store(12, withEntry ? 1 : 2, 302, at(9));
    f.Feed(event);
    // The spies are made after the first Feed, so they count just what the disappearance sends.
    QSignalSpy updated(&f.List(), &QAlarmEventListsView::SignalUpdateAlarmInfo);
    QSignalSpy confirmed(&f.List(), &QAlarmEventListsView::SignalConfirmAlarmEvent);
    // The second argument 2 reports that the alarm has disappeared. With an open entry the list
    // confirms the stored record as unhandled and queues it; without one it sends no signal and
    // queues nothing.
    f.Feed(event, 2);
    QCOMPARE(updated.count(), withEntry ? 1 : 0);
    QCOMPARE(confirmed.count(), withEntry ? 1 : 0);
    QCOMPARE(f.List().OpenHandleDlgCount(), 0);
    QTRY_VERIFY(f.ShownDialogs().isEmpty());
    if (!withEntry) {
        QCOMPARE(f.List().ConfirmQueueSize(), 0);
        return;
    }
    const auto stored = confirmed.at(0).at(0).value<AlarmEventHandleInfo_t>();
    QCOMPARE(stored.iEventId, event.iEventId);
    QCOMPARE(stored.iHandleState, 16);
    // One second short of the five the queue waits, the record is still there; the tick at
    // 12:00:05 writes it.
    f.TickAt(at(12, 0, 4));
    QCOMPARE(f.List().ConfirmQueueSize(), 1);
    f.TickAt(at(12, 0, 5));
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
    QCOMPARE(f.StoredState(event.iEventId), 16);
}

void tst_ListHandling::dialogThatSentItsResultLeavesItsEntry()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t event = f.Store(12, 1, 302, at(9));
    f.Feed(event);
    QCOMPARE(f.ShownDialogs().size(), 1);
    VarnelTest::ConfirmHandled(f.ShownDialogs().first());
    QTRY_VERIFY(f.ShownDialogs().isEmpty());
    QTRY_COMPARE(f.List().ConfirmQueueSize(), 1);
    // The dialog is gone but its entry stays, so that the later disappearance still finds the key
    // and the handled record with it.
    QCOMPARE(f.List().OpenHandleDlgCount(), 1);

    // The later disappearance confirms the handled record, never an unhandled one.
    QSignalSpy confirmed(&f.List(), &QAlarmEventListsView::SignalConfirmAlarmEvent);
    f.Feed(event, 2);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.at(0).at(0).value<AlarmEventHandleInfo_t>().iHandleState, 2);
    QCOMPARE(f.List().OpenHandleDlgCount(), 0);
    f.TickAt(at(12, 0, 10));
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
    QCOMPARE(f.StoredState(event.iEventId), 2);
}

void tst_ListHandling::resultsCountOnlyWhenNewlyHandledToday_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bHandled");
    QTest::addColumn<bool>("yesterday");
    QTest::addColumn<bool>("fed");
    QTest::addColumn<int>("queued");
    // A handledCount of -1 marks rows whose result must not move today's statistics. The queue is
    // a separate matter: yesterday's event and the type missing from the statistics are still
    // queued for writing.
    QTest::addColumn<int>("handledCount");
    QTest::newRow("newly handled today") << 2 << false << false << true << 1 << 1;
    QTest::newRow("handled before the dialog loaded it") << 2 << true << false << true << 0 << 0;
    QTest::newRow("left unhandled") << 16 << false << false << true << 0 << 0;
    QTest::newRow("handled, of yesterday") << 2 << false << true << true << 1 << -1;
    QTest::newRow("type missing from the statistics") << 2 << false << false << false << 1 << -1;
}

void tst_ListHandling::resultsCountOnlyWhenNewlyHandledToday()
{
    QFETCH(int, state);
    QFETCH(bool, bHandled);
    QFETCH(bool, yesterday);
    QFETCH(bool, fed);
    QFETCH(int, queued);
    QFETCH(int, handledCount);
    HandlingFixture f;
    // Channel 2 opens no dialog; type 303 has no scheme there, so only a fed event counts it.
    const int type = fed ? 302 : 303;
    QDateTime time = at(9);
    if (yesterday)
        time = time.addDays(-1);
    AlarmEventHandleInfo_t event = f.Store(12, 2, type, time);
    if (fed)
        f.Feed(event);
    AlarmEventHandleInfo_t result = handledCopy(event);
    result.iHandleState = state;
    // The second argument says whether the record was already handled when its dialog loaded it.
    // If so, the result is neither queued nor counted again.
    f.Result(result, bHandled);
    QCOMPARE(f.List().ConfirmQueueSize(), queued);
    const QMap<int, QPair<int, int>> counts = f.Statistics();
    // QMap::value() gives (0, 0) for a type that is not there, so this check cannot tell a missing
    // type from a count of zero. The contains() check below does that for the event that was never
    // fed.
    if (handledCount < 0)
        QCOMPARE(counts.value(type).second, 0);
    else
        QCOMPARE(counts.value(type).second, handledCount);
    if (!fed)
        QVERIFY(!counts.contains(type));
}

void tst_ListHandling::resultForAnEventHeldHandledCountsOnce()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t event = f.Store(12, 2, 302, at(9));
    f.Feed(event);
    const AlarmEventHandleInfo_t result = handledCopy(event);
    f.Result(result, false);
    QCOMPARE(f.Statistics().value(302), qMakePair(0, 1));
    // The pop-up wrote the same event: the list takes it over, nothing moves twice.
    QVERIFY(QMetaObject::invokeMethod(&f.List(), "OnAlarmStatusChanged",
                                      Q_ARG(QList<AlarmEventHandleInfo_t>, {result})));
    QCOMPARE(f.Statistics().value(302), qMakePair(0, 1));
    const QList<AlarmEventHandleInfo_t> listed = f.List().GetAlarmList();
    QCOMPARE(listed.first().strHandler, result.strHandler);
    QCOMPARE(listed.first().strRemark, result.strRemark);
}

void tst_ListHandling::resultOfAnUnstoredEventTouchesNoOtherEvent()
{
    HandlingFixture f;
    AlarmEventHandleInfo_t first = VarnelTest::MakeAlarmEvent(12, 2, 302, at(9).toSecsSinceEpoch());
    // Neither event was stored, and the copy shares the first one's event id. A lookup by id alone
    // would mark the wrong card, so the result must be dropped: nothing queued, both events still
    // at 16, and one notification.
    AlarmEventHandleInfo_t second = first;
    second.tAlarmTime += 60;
    f.Feed(first);
    f.Feed(second);
    f.Result(handledCopy(second), false);
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
    for (const AlarmEventHandleInfo_t &listed : f.List().GetAlarmList())
        QCOMPARE(listed.iHandleState, 16);
    QCOMPARE(f.Notifications().size(), 1);
}

void tst_ListHandling::removalOnAnOfflineDeviceIsRefused()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t event = f.Store(13, 1, 1080, at(9));
    f.Feed(event);
    // The last argument asks for the alarm to be removed on the device. Device 13 is offline, so
    // the refusal has to come before any effect: no queued result, no changed state, no device
    // call.
    f.Result(handledCopy(event), false, true);
    QCOMPARE(f.Notifications(),
             QStringList{QStringLiteral("Device offline, the operation is not supported.")});
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
    QCOMPARE(f.List().GetAlarmList().first().iHandleState, 16);
    QVERIFY(f.Host().Services().Modules().Devices().ChannelAlarmCalls().empty());
}

void tst_ListHandling::deviceCallsFollowTheSourceKey_data()
{
    QTest::addColumn<QString>("sourceKey");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("removal");
    QTest::addColumn<QString>("call"); // device,channel,index,operation,enable or ""
    // The expected call depends on the type and on how the alarm ends. For the key "12$1$0$3",
    // type 1080 gives operation 0 with enable 0 when the alarm ends by itself, but operation 2
    // with enable 1 when the operator removes it.
    QTest::newRow("alarm input ends") << "12$1$0$3" << 1080 << false << "12,1,0,0,0";
    QTest::newRow("alarm input removed") << "12$1$0$3" << 1080 << true << "12,1,0,2,1";
    QTest::newRow("motion removed") << "12$1$0$3" << 6 << true << "12,1,-1,0,1";
    QTest::newRow("other type ends") << "12$1$0$3" << 302 << false << "";
    // Only the last field differs from the rows above, and that alone makes the channel unknown.
    // The call must be left out then, since falling back to 0 would reach a real channel number.
    QTest::newRow("unknown channel: no call on channel 0") << "12$1$0$99" << 1080 << false << "";
    QTest::newRow("three fields") << "12$1$3" << 1080 << false << "";
}

void tst_ListHandling::deviceCallsFollowTheSourceKey()
{
    QFETCH(QString, sourceKey);
    QFETCH(int, type);
    QFETCH(bool, removal);
    QFETCH(QString, call);
    HandlingFixture f;
    AlarmEventHandleInfo_t event = f.Store(12, 1, type, at(9));
    // Set after Store, so the key under test is in the copy that the list gets.
    event.strSourceKey = sourceKey;
    auto &devices = f.Host().Services().Modules().Devices();
    // Taken after the set-up, so that the differences below belong to the handling alone.
    const auto before = devices.GetAccessCounts();
    if (removal) {
        f.Result(handledCopy(event), false, true);
    } else {
        f.Feed(event);
        f.Feed(event, 2);
    }
    QStringList calls;
    for (const auto &made : devices.ChannelAlarmCalls()) {
        calls << QStringLiteral("%1,%2,%3,%4,%5")
                     .arg(made.deviceId)
                     .arg(made.channelNo)
                     .arg(made.alarmIndex)
                     .arg(made.operation)
                     .arg(made.enable ? 1 : 0);
    }
    QCOMPARE(calls, call.isEmpty() ? QStringList() : QStringList{call});
    const auto after = devices.GetAccessCounts();
    // Every device access that was begun has to be ended, also on the paths that make no call,
    // such as the unknown channel; otherwise a device stays taken.
    QCOMPARE(after.beginAccess - before.beginAccess, after.endAccess - before.endAccess);
    QCOMPARE(after.DevicesNotGivenBack(), before.DevicesNotGivenBack());
}

void tst_ListHandling::deviceRemovalPurgesTheList()
{
    HandlingFixture f;
    f.Feed(f.Store(12, 2, 302, at(9)));
    // Fed between the two events of device 12, so the purge has to remove rows on both sides of
    // the one it keeps.
    const AlarmEventHandleInfo_t kept = f.Store(13, 1, 1080, at(9, 1));
    f.Feed(kept);
    f.Feed(f.Store(12, 2, 302, at(9, 2)));
    QCOMPARE(f.Host().Database().RemoveDeviceAlarms(12), 0);
    QCoreApplication::processEvents();
    const QList<AlarmEventHandleInfo_t> listed = f.List().GetAlarmList();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().iEventId, kept.iEventId);
}

void tst_ListHandling::resultsWaitFiveSecondsEach()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t first = f.Store(12, 2, 302, at(9));
    const AlarmEventHandleInfo_t second = f.Store(12, 2, 302, at(9, 1));
    f.Feed(first);
    f.Feed(second);
    // The wait is counted from the moment a result is taken: the first, at 12:00:00, is due at
    // 12:00:05, the second, at 12:00:03, at 12:00:08. The ticks at :04 and :07 fall one second
    // short of each.
    f.SetClock(at(12, 0, 0));
    f.Result(handledCopy(first), false);
    f.SetClock(at(12, 0, 3));
    f.Result(handledCopy(second), false);

    f.TickAt(at(12, 0, 4));
    QCOMPARE(f.StoredState(first.iEventId), 16);
    f.TickAt(at(12, 0, 5));
    QCOMPARE(f.StoredState(first.iEventId), 2);
    QCOMPARE(f.StoredState(second.iEventId), 16);
    f.TickAt(at(12, 0, 7));
    QCOMPARE(f.StoredState(second.iEventId), 16);
    f.TickAt(at(12, 0, 8));
    QCOMPARE(f.StoredState(second.iEventId), 2);
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
}

void tst_ListHandling::failingDatabaseKeepsEventsUnhandledUntilWritten()
{
    HandlingFixture f;
    QTemporaryDir dir;
    // A database in a file keeps its records across Close and Open, so the events stored now are
    // still there when it comes back.
    const QString path = dir.filePath(QStringLiteral("alarms.db"));
    QVERIFY(f.Host().Database().Open(path));
    QList<AlarmEventHandleInfo_t> events;
    for (int i = 0; i < 5; ++i) {
        events << f.Store(12, 2, 302, at(9, i));
        f.Feed(events.last());
    }
    // The fifth event is set aside for a result that arrives during the outage; the other four are
    // handled now and queued before the database closes.
    const AlarmEventHandleInfo_t late = events.takeLast();
    for (const AlarmEventHandleInfo_t &event : qAsConst(events))
        f.Result(handledCopy(event), false);
    f.Host().Database().Close();
    const auto cardsIn = [&f](const QList<AlarmEventHandleInfo_t> &of, int state) {
        const QMap<int, int> cards = f.CardStates();
        return std::all_of(of.cbegin(), of.cend(), [&cards, state](const AlarmEventHandleInfo_t &e) {
            // An event without a card gives 0, which is neither 2 nor 16, so a missing card fails
            // the check in both directions.
            return cards.value(e.iEventId) == state;
        });
    };
    // Not tried yet: handled, as the operator left them.
    f.SetClock(at(12, 0, 4));
    QTRY_VERIFY(cardsIn(events, 2)); // the page comes with the list's next refresh
    QCOMPARE(f.Statistics().value(302), qMakePair(1, 4));

    // The write failed: unhandled on the cards, in today's statistics and in the count the host
    // gets, until it is written.
    f.TickAt(at(12, 0, 5));
    QVERIFY(cardsIn(events, 16));
    QCOMPARE(f.Statistics().value(302), qMakePair(5, 0));
    QCOMPARE(f.Host().Database().UnHandleNum(), 5);
    for (const AlarmEventHandleInfo_t &listed : f.List().GetAlarmList())
        QCOMPARE(listed.iHandleState, 16);

    // A result taken meanwhile shows handled until its own write fails.
    f.SetClock(at(12, 0, 7));
    f.Result(handledCopy(late), false);
    QVERIFY(cardsIn({late}, 2));
    // The late result was taken at 12:00:07 and is due at 12:00:12. This tick therefore retries
    // just the four older ones, which leaves the statistics at 4 unhandled and 1 handled.
    f.TickAt(at(12, 0, 10));
    QVERIFY(cardsIn({late}, 2));
    QVERIFY(cardsIn(events, 16));
    QCOMPARE(f.Statistics().value(302), qMakePair(4, 1));
    f.TickAt(at(12, 0, 15));
    events << late;
    QVERIFY(cardsIn(events, 16));
    QCOMPARE(f.Statistics().value(302), qMakePair(5, 0));
    QCOMPARE(f.List().ConfirmQueueSize(), 5);
    // The ticks at :05, :10 and :15 all failed, yet the operator is told once per outage and not
    // once per attempt.
    QCOMPARE(f.Notifications().size(), 1);

    QVERIFY(f.Host().Database().Open(path));
    f.TickAt(at(12, 0, 20));
    QCOMPARE(f.List().ConfirmQueueSize(), 0);
    QVERIFY(cardsIn(events, 2));
    QCOMPARE(f.Statistics().value(302), qMakePair(0, 5));
    QCOMPARE(f.Host().Database().UnHandleNum(), 0);
    for (const AlarmEventHandleInfo_t &event : qAsConst(events)) {
        QCOMPARE(f.StoredState(event.iEventId), 2);
        // The failed attempts must not count as writes, and the retry must not write a record
        // twice.
        QCOMPARE(f.Host().Database().HandlingWriteCount(event.iEventId), 1);
    }
    // A further tick finds the queue empty; a result reported as saved again would move the
    // statistics past 0 unhandled and 5 handled.
    f.TickAt(at(12, 0, 25));
    QCOMPARE(f.Statistics().value(302), qMakePair(0, 5));
}

void tst_ListHandling::disappearanceWhileTheResultIsHeldBack()
{
    HandlingFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarms.db"));
    QVERIFY(f.Host().Database().Open(path));
    const AlarmEventHandleInfo_t event = f.Store(12, 1, 302, at(9));
    f.Feed(event);
    QCOMPARE(f.ShownDialogs().size(), 1);
    VarnelTest::ConfirmHandled(f.ShownDialogs().first());
    QTRY_COMPARE(f.List().ConfirmQueueSize(), 1);
    f.Host().Database().Close();
    f.TickAt(at(12, 0, 5));
    QTRY_COMPARE(f.CardStates().value(event.iEventId), 16);

    // The alarm goes while its result waits: it stays unhandled, and nothing else is queued.
    QSignalSpy confirmed(&f.List(), &QAlarmEventListsView::SignalConfirmAlarmEvent);
    // The card shows 16 because the write failed, and the disappearance confirms that state. The
    // operator's result with state 2 has to survive in the queue, or the tick after the database
    // returns would have nothing handled to write.
    f.Feed(event, 2);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.at(0).at(0).value<AlarmEventHandleInfo_t>().iHandleState, 16);
    QCOMPARE(f.CardStates().value(event.iEventId), 16);
    QCOMPARE(f.List().ConfirmQueueSize(), 1);
    QCOMPARE(f.Statistics().value(302).second, 0);

    QVERIFY(f.Host().Database().Open(path));
    f.TickAt(at(12, 0, 10));
    QCOMPARE(f.CardStates().value(event.iEventId), 2);
    QCOMPARE(f.Statistics().value(302).second, 1);
    QCOMPARE(f.StoredState(event.iEventId), 2);
    QCOMPARE(f.Host().Database().HandlingWriteCount(event.iEventId), 1);
}

void tst_ListHandling::queuedResultsAreWrittenWhenTheListGoes()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t event = f.Store(12, 2, 302, at(9));
    f.Feed(event);
    f.Result(handledCopy(event), false);
    QCOMPARE(f.List().ConfirmQueueSize(), 1);
    // The clock has not moved since the result was queued, so it is not due yet. Destroying the
    // list must write it regardless, or the operator's work would be lost.
    f.DestroyList();
    QCOMPARE(f.StoredState(event.iEventId), 2);
}

void tst_ListHandling::batchHandlesEveryCheckedRecord_data()
{
    QTest::addColumn<bool>("typeFiltered");
    QTest::addColumn<bool>("databaseAway");
    QTest::newRow("records off the page") << false << false;
    QTest::newRow("records hidden by the type filter") << true << false;
    QTest::newRow("database away during the write") << false << true;
}

void tst_ListHandling::batchHandlesEveryCheckedRecord()
{
    QFETCH(bool, typeFiltered);
    QFETCH(bool, databaseAway);
    HandlingFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarms.db"));
    QVERIFY(f.Host().Database().Open(path));
    QList<int> ids;
    for (int i = 0; i < 20; ++i) {
        // Filtered: every other event is of a type the filter hides.
        const AlarmEventHandleInfo_t event = f.Store(12, 2, typeFiltered && i % 2 ? 303 : 302,
                                                     at(9, i));
        ids << event.iEventId;
        f.Feed(event);
    }
    if (typeFiltered) {
        auto *types = f.List().findChild<QComboBox *>(QStringLiteral("cmbAlarmType"));
        QAbstractItemModel *model = types->model();
        // The filter entries carry their type as a string in Qt::UserRole, so they are looked up
        // by that data and not by the text shown.
        for (const QString &data : {QStringLiteral("-1"), QStringLiteral("303")}) {
            const QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, data, 1,
                                                       Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(data));
            model->setData(found.first(), Qt::Unchecked, Qt::CheckStateRole);
        }
        QVERIFY(QMetaObject::invokeMethod(&f.List(), "OnCmbAlarmTypeChanged",
                                          Q_ARG(QString, QString())));
    }
    const int shown = typeFiltered ? 10 : 18;
    QTRY_COMPARE(f.CardStates().size(), shown);
    if (databaseAway)
        f.Host().Database().Close();
    QVERIFY(QMetaObject::invokeMethod(&f.List(), "OnChkAllStateChanged", Q_ARG(int, Qt::Checked)));
    // OnBtnHandleClick does not return while the batch dialog is open, so the confirmation is
    // scheduled beforehand and runs inside that dialog's event loop.
    QTimer::singleShot(0, &f.List(), [&f] {
        QWidget *batch = nullptr;
        for (QWidget *child : f.List().findChildren<QWidget *>()) {
            // Found by class name through the meta-object, so the dialog's header is not needed
            // here.
            if (child->inherits("VarnelUI::BatchHandleAlarmEventDlg"))
                batch = child;
        }
        VarnelTest::ConfirmHandled(batch);
    });
    QVERIFY(QMetaObject::invokeMethod(&f.List(), "OnBtnHandleClick"));
    // Adds up all types, because the filtered run spreads its 20 events over types 302 and 303.
    const auto unhandledAndHandled = [&f] {
        QPair<int, int> sum;
        for (const QPair<int, int> &counts : f.Statistics()) {
            sum.first += counts.first;
            sum.second += counts.second;
        }
        return sum;
    };
    if (databaseAway) {
        // Refused at once: unhandled on screen, and tried again at the next tick.
        for (int state : f.CardStates())
            QCOMPARE(state, 16);
        QCOMPARE(unhandledAndHandled(), qMakePair(20, 0));
        QCOMPARE(f.Notifications().size(), 1);
        // The failed batch was held back as due at once, so one tick after the reopening is enough
        // to write all 20.
        QVERIFY(f.Host().Database().Open(path));
        f.TickAt(at(12, 0, 5));
        QCOMPARE(f.CardStates().size(), shown);
        for (int state : f.CardStates())
            QCOMPARE(state, 2);
    }
    // Goes through the ids and not the cards, so that records off the page or hidden by the filter
    // are checked as well.
    for (int id : qAsConst(ids)) {
        QCOMPARE(f.StoredState(id), 2);
        QCOMPARE(f.Host().Database().HandlingWriteCount(id), 1);
    }
    QCOMPARE(unhandledAndHandled(), qMakePair(0, 20));
}

void tst_ListHandling::disappearanceDuringTheModalDialogOfTheSameEvent()
{
    HandlingFixture f;
    const AlarmEventHandleInfo_t event = f.Store(12, 1, 302, at(9));
    f.Feed(event);
    // Has to be scheduled before OnConfirmAlarmEventMsg, which blocks in the modal dialog's loop
    // until this callback confirms it.
    QTimer::singleShot(0, &f.List(), [&f, event] {
        // The modal dialog runs: the event disappears under it, then the operator handles it.
        f.Feed(event, 2);
        QCoreApplication::processEvents();
        for (QWidget *dialog : f.ShownDialogs()) {
            // The scheme's non-modal dialog for the same event may be among the shown ones; the
            // operator's answer has to go to the modal one.
            if (dialog->isModal())
                VarnelTest::ConfirmHandled(dialog);
        }
    });
    QVERIFY(QMetaObject::invokeMethod(&f.List(), "OnConfirmAlarmEventMsg",
                                      Q_ARG(AlarmEventHandleInfo_t, event)));
    QTRY_COMPARE(f.List().GetAlarmList().first().iHandleState, 2);
    // The disappearance came first with an unhandled record, the operator's result second. Once
    // both have had time to fall due, the handled state must be the one stored.
    f.TickAt(at(12, 0, 10));
    QCOMPARE(f.StoredState(event.iEventId), 2);
    QCOMPARE(f.List().OpenHandleDlgCount(), 0);
}

void tst_ListHandling::dialogClosedWhileItsOwnLoopRuns_data()
{
    QTest::addColumn<QString>("loop");
    // Whether a loop still runs once the dialog is closed, so that the dialog goes in it: the
    // box waits for the operator and the menu for its dialog; the player is closed with it.
    QTest::addColumn<bool>("goesInTheLoop");
    QTest::newRow("message box") << "message box" << true;
    QTest::newRow("recordings menu") << "menu" << true;
    QTest::newRow("record player") << "player" << false;
}

void tst_ListHandling::dialogClosedWhileItsOwnLoopRuns()
{
    QFETCH(QString, loop);
    QFETCH(bool, goesInTheLoop);
    HandlingFixture f;
    // Context for the pending callbacks and timers. Declared after the fixture, it is destroyed
    // first, which cancels whatever still refers to the fixture.
    QObject scope;
    const AlarmEventHandleInfo_t event = f.Store(12, 1, 302, at(9));
    // Starts three seconds before the alarm, so that the recordings menu has an entry to play.
    f.WriteRecording(12, QStringLiteral("Gate"), 1, at(9).addSecs(-3));
    f.Feed(event);
    QCOMPARE(f.ShownDialogs().size(), 1);
    // Turns null as soon as the dialog is deleted, which lets the test see whether that happened
    // before or after click() returned.
    const QPointer<QWidget> dialog = f.ShownDialogs().first();
    // The alarm disappears while the loop runs: its dialog is closed from there, and goes in
    // that loop.
    const auto disappear = [&f, &scope, event](QWidget *running) {
        f.Feed(event, 2);
        // A loop that the dialog's going did not end, the operator ends.
        const QPointer<QWidget> stillRunning(running);
        // Without this, a loop that outlives the dialog would keep click() from returning and hang
        // the test. The guarded pointer covers a widget that is already deleted after the 50 ms.
        QTimer::singleShot(50, &scope, [stillRunning] {
            if (stillRunning)
                stillRunning->close();
        });
    };
    QAbstractButton *start = nullptr;
    if (loop == QLatin1String("message box")) {
        // Without a handler the dialog refuses Confirm with a message box, inside its own slot.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            edit->clear();
        VarnelTest::whenShown(
            &scope, [] { return QApplication::activeModalWidget(); }, disappear);
        start = qobject_cast<TqGUI::TqCustomDialog *>(dialog.data())->GetButton(QDialogButtonBox::Ok);
    } else {
        VarnelTest::whenShown(&scope, VarnelTest::popupMenu, [&, loop](QWidget *menu) {
            if (loop == QLatin1String("menu")) {
                disappear(menu);
                return;
            }
            // Set up before trigger(), since the player runs its own modal loop and trigger()
            // returns only after that has ended.
            VarnelTest::whenShown(&scope, VarnelTest::modalPlayer, disappear);
            menu->actions().first()->trigger();
        });
        start = dialog->findChild<QPushButton *>(QStringLiteral("btnPlayBack"));
    }
    QVERIFY(start);
    // Runs the dialog's slot, nested loop included, before it returns; the callbacks that end the
    // loop therefore have to be in place by now.
    start->click();
    if (goesInTheLoop)
        QVERIFY2(!dialog, "the dialog went only after its loop had returned");
    else
        QVERIFY(dialog && dialog->isHidden());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!dialog);
    QCOMPARE(f.List().OpenHandleDlgCount(), 0);
    // The one queued result is the record confirmed by the disappearance.
    QCOMPARE(f.List().ConfirmQueueSize(), 1);
}

// Creates the application object that the widgets need and runs the private slots of the class,
// including the queue tests whose bodies are in tst_confirmqueue.cpp. That file therefore needs no
// main of its own.
QTEST_MAIN(tst_ListHandling)
