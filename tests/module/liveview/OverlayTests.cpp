// The alarm strips over the live-view windows: shown for an alarm of a bound camera, replaced by
// a later one, hidden by the list's confirmation of the event shown, and the handle button's
// request for that event.
#include "tst_liveview.h"

#include "LiveViewFixture.h"

#include <playctrl/PlayCallLog.h>

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/PixmapButtonEx.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <thread>

using namespace Fixture;
using SystemCommon::Standin::PlayCallLog;
using VarnelTest::MakeAlarmEvent;

namespace {

constexpr int kMotion = 100; // an ordinary alarm type (no device error)
constexpr int kDeviceOffline = 3;
constexpr int kHandled = 2;
constexpr int64_t kAlarmTime = 1767000000;

QWidget *strip(LiveViewFixture &view, int wnd)
{
    return view.Ctrl().GetExtraMessageInfoWidget(wnd);
}

QString stripText(LiveViewFixture &view, int wnd, const char *label)
{
    return strip(view, wnd)->findChild<QLabel *>(QLatin1String(label))->text();
}

PixmapButtonEx *handleButton(LiveViewFixture &view, int wnd)
{
    const QList<PixmapButtonEx *> buttons = strip(view, wnd)->findChildren<PixmapButtonEx *>();
    for (PixmapButtonEx *button : buttons) {
        if (button->toolTip() == QStringLiteral("Handle"))
            return button;
    }
    return nullptr;
}

// The last alarm mark the area gave the window; false when it never gave one.
bool alarmMark(LiveViewFixture &view, int wnd)
{
    bool mark = false;
    for (const PlayCallLog::Call &call : PlayCallLog::Of(view.Ctrl().m_pVideoPlayDlg)
                                             ->Calls(QStringLiteral("SetHasAlarmEventInfo"))) {
        if (call.args.value(0).toInt() == wnd)
            mark = call.args.value(1).toBool();
    }
    return mark;
}

// Raises the event on a thread of its own, as the host's alarm listeners do, and lets the
// queued hand-over reach the GUI thread.
void raise(LiveViewFixture &view, const AlarmEvent_t &event, bool acs = false)
{
    std::thread listener([&view, &event, acs] {
        if (acs)
            view.Area().OnACSAlarmEventOccurCallback(&event);
        else
            view.Area().OnAlarmEventOccurCallback(&event);
    });
    listener.join();
    QCoreApplication::processEvents();
}

AlarmEventHandleInfo_t confirmation(const AlarmEvent_t &event, int state)
{
    AlarmEventHandleInfo_t info;
    static_cast<AlarmEvent_t &>(info) = event;
    info.iHandleState = state;
    return info;
}

class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

} // namespace

void tst_LiveView::anAlarmShowsTheStripOfItsBoundWindowOnly_data()
{
    QTest::addColumn<bool>("acs");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<bool>("skipAcs");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("shown");

    QTest::newRow("an alarm of a bound camera") << false << kMotion << false << false << 1 << true;
    QTest::newRow("a device error") << false << kDeviceOffline << false << false << 1 << false;
    QTest::newRow("a camera bound to no window")
        << false << kMotion << false << false << 3 << false;
    QTest::newRow("an access-control event to show")
        << true << kMotion << false << true << 1 << true;
    QTest::newRow("an access-control event to skip")
        << true << kMotion << true << true << 1 << false;
    QTest::newRow("an access-control event not valid")
        << true << kMotion << false << false << 1 << false;
}

void tst_LiveView::anAlarmShowsTheStripOfItsBoundWindowOnly()
{
    QFETCH(bool, acs);
    QFETCH(int, alarmType);
    QFETCH(bool, skipAcs);
    QFETCH(bool, valid);
    QFETCH(int, channel);
    QFETCH(bool, shown);

    LiveViewFixture view({kGateEntryCamera + "@2"});
    view.Build();
    for (int wnd = 0; wnd < VarnelUI::QRealPlayEventInfo::kWndCount; ++wnd)
        QVERIFY(strip(view, wnd)->isHidden());

    AlarmEvent_t event = MakeAlarmEvent(kGateNvr, channel, alarmType, kAlarmTime);
    event.bSkipAcs = skipAcs;
    event.bValid = valid;
    raise(view, event, acs);

    QCOMPARE(!strip(view, 2)->isHidden(), shown);
    QCOMPARE(alarmMark(view, 2), shown);
    if (shown) {
        QCOMPARE(stripText(view, 2, "EventName"),
                 AlarmSchemeCommon::GetAlarmNameByType(alarmType, false, 0));
        QCOMPARE(stripText(view, 2, "EventTime"),
                 QDateTime::fromSecsSinceEpoch(kAlarmTime).toString("yyyy-MM-dd hh:mm:ss"));
    }
    for (int wnd : {0, 1, 3})
        QVERIFY(strip(view, wnd)->isHidden());
}

void tst_LiveView::onlyTheConfirmationOfTheShownEventHidesTheStrip()
{
    LiveViewFixture view({kGateEntryCamera + "@0"});
    view.Build();
    AlarmEvent_t first = MakeAlarmEvent(kGateNvr, 1, kMotion, kAlarmTime);
    first.iEventId = 11;
    AlarmEvent_t second = MakeAlarmEvent(kGateNvr, 1, kMotion + 1, kAlarmTime + 60);
    second.iEventId = 12;
    raise(view, first);
    raise(view, second);
    QCOMPARE(stripText(view, 0, "EventTime"),
             QDateTime::fromSecsSinceEpoch(kAlarmTime + 60).toString("yyyy-MM-dd hh:mm:ss"));

    view.Area().OnConfirmAlarmEventMsg(confirmation(first, kHandled));
    QVERIFY(!strip(view, 0)->isHidden());
    view.Area().OnConfirmAlarmEventMsg(confirmation(second, 16));
    QVERIFY(!strip(view, 0)->isHidden());
    AlarmEvent_t elsewhere = MakeAlarmEvent(kGateNvr, 2, kMotion, kAlarmTime);
    elsewhere.iEventId = 12;
    view.Area().OnConfirmAlarmEventMsg(confirmation(elsewhere, kHandled));
    QVERIFY(!strip(view, 0)->isHidden());

    view.Area().OnConfirmAlarmEventMsg(confirmation(second, kHandled));
    QVERIFY(strip(view, 0)->isHidden());
    QVERIFY(!alarmMark(view, 0));

    // The hidden strip still asks for the event it showed last.
    QSignalSpy requests(&view.Area(), &VarnelUI::QRealPlayEventInfo::SignalConfirmAlarmEvent);
    handleButton(view, 0)->click();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().value<AlarmEventHandleInfo_t>().iEventId, 12);
}

void tst_LiveView::theHandleButtonAsksForTheEventItsWindowShows()
{
    LiveViewFixture view({kGateEntryCamera + "@0", kGateExitCamera + "@1"});
    view.Build();
    AlarmEvent_t event = MakeAlarmEvent(kGateNvr, 2, kMotion, kAlarmTime);
    event.iEventId = 42;
    raise(view, event);

    QSignalSpy requests(&view.Area(), &VarnelUI::QRealPlayEventInfo::SignalConfirmAlarmEvent);
    handleButton(view, 0)->click(); // nothing shown on window 0 yet
    QCOMPARE(requests.count(), 0);
    handleButton(view, 1)->click();
    QCOMPARE(requests.count(), 1);
    const auto info = requests.first().first().value<AlarmEventHandleInfo_t>();
    QCOMPARE(info.iEventId, 42);
    QCOMPARE(info.strSourceId, kGateExitCamera);
    QCOMPARE(info.iHandleState, 16);
    QVERIFY(info.strHandler.isEmpty());
    QVERIFY(info.strRemark.isEmpty());
    QVERIFY(!strip(view, 1)->isHidden());

    // An unbound window forgets its event: the button then asks for nothing.
    view.Area().RemoveBindByWnd(1);
    QVERIFY(strip(view, 1)->isHidden());
    handleButton(view, 1)->click();
    QCOMPARE(requests.count(), 1);
}

void tst_LiveView::utcDevicesShowTheirAlarmTimeInLocalTime_data()
{
    QTest::addColumn<int64_t>("device");
    QTest::addColumn<bool>("shifted");

    QTest::newRow("type 12") << kPlatform << true;
    QTest::newRow("type 21") << kDoors << true;
    QTest::newRow("type 3") << kGateNvr << false;
}

void tst_LiveView::utcDevicesShowTheirAlarmTimeInLocalTime()
{
    QFETCH(int64_t, device);
    QFETCH(bool, shifted);

    const ZoneScope zone("Europe/Berlin");
    const QString camera = QString::number(device) + QStringLiteral("$1$0$1");
    LiveViewFixture view({camera + "@0"});
    view.Build();
    raise(view, MakeAlarmEvent(device, 1, kMotion, kAlarmTime));

    const int offset = shifted ? QDateTime::currentDateTime().offsetFromUtc() : 0;
    QCOMPARE(stripText(view, 0, "EventTime"),
             QDateTime::fromSecsSinceEpoch(kAlarmTime + offset).toString("yyyy-MM-dd hh:mm:ss"));
    if (shifted)
        QVERIFY(offset == 3600 || offset == 7200);
}
