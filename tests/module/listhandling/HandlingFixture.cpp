#include "HandlingFixture.h"

#include <HandleAlarmEventDlg.h>
#include <TestRecordings.h>

#include "localrecord/LocalRecordModule.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqMessageNotify.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Store() repeats these device and channel ids as plain numbers, so a change here has to be made
// there too.
const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" },
        { "id": 4, "number": 2, "name": "Exit" } ] },
    { "id": 13, "name": "Yard", "type": 3, "online": false, "channels": [
        { "id": 5, "number": 1, "name": "Fence" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "handleDialog": true,
      "alarmTypes": [301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 1080, 6] },
    { "deviceId": 12, "channelId": 4, "alarmTypes": [302] },
    { "deviceId": 13, "channelId": 5, "alarmTypes": [1080], "handleDialog": true } ]
})";

} // namespace

const QDate HandlingFixture::Day(2026, 3, 14);

HandlingFixture::HandlingFixture()
    : m_host(new VarnelTest::ModuleFixture(QByteArray(kFixture)))
{
    RegisterAlarmEventMetaTypes();
    m_host->Services().Modules().LocalRecords().SetRecordFolder(m_records.path());
    // The notifier is a singleton that outlives the fixture, so texts left by an earlier test are
    // dropped here.
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
    // Set before the list is created, so the list sees the fixed time from its construction on.
    SetClock(QDateTime(Day, QTime(12, 0)));
    m_list.reset(new VarnelUI::QAlarmEventListsView);
    m_list->InitDeviceCombo(&m_host->Context());
    // Keeps only the latest counts. With the list as context object, the connection ends together
    // with the list.
    QObject::connect(m_list.get(), &VarnelUI::QAlarmEventListsView::SignalAlarmNumberChanged,
                     m_list.get(),
                     [this](const QMap<int, QPair<int, int>> &counts) { m_published = counts; });
    m_list->resize(700, 414);
    m_list->show();
    if (!QTest::qWaitForWindowExposed(m_list.get()))
        qFatal("the list does not show");
    QCoreApplication::processEvents();
}

HandlingFixture::~HandlingFixture()
{
    // The list goes while its host still exists. After DestroyList() the pointer is already empty
    // and this reset does nothing.
    m_list.reset();
    m_host.reset();
}

AlarmEventHandleInfo_t HandlingFixture::Store(int64_t deviceId, int channelNo, int alarmType,
                                              const QDateTime &time)
{
    AlarmEventHandleInfo_t event = VarnelTest::MakeAlarmEvent(deviceId, channelNo, alarmType,
                                                              time.toSecsSinceEpoch());
    // Device 13 maps to channel id 5 whatever the number is; otherwise number 1 gives 3 and any
    // other number gives 4. Device 12 with channel 2 thus gets the key "12$1$0$4".
    const int channelId = deviceId == 13 ? 5 : (channelNo == 1 ? 3 : 4);
    event.strSourceKey = QStringLiteral("%1$1$0$%2").arg(deviceId).arg(channelId);
    QVector<AlarmEventHandleInfo_t> events{event};
    m_host->Store(events);
    return events.first();
}

void HandlingFixture::Feed(const AlarmEventHandleInfo_t &event, int action)
{
    // The action is set on a copy, so the caller's event can be fed again with another action.
    AlarmEvent_t raised = event;
    raised.iAction = action;
    m_list->AddAlarmEvent(raised);
}

void HandlingFixture::Result(const AlarmEventHandleInfo_t &info, bool handled, bool removal)
{
    // The slot is called by name, so a changed name or signature fails here at run time and not
    // when compiling. A failing QVERIFY leaves only this helper; the test is marked as failed but
    // runs on.
    QVERIFY(QMetaObject::invokeMethod(m_list.get(), "OnHandleFinish",
                                      Q_ARG(AlarmEventHandleInfo_t, info), Q_ARG(bool, handled),
                                      Q_ARG(bool, removal)));
}

void HandlingFixture::WriteRecording(int64_t deviceId, const QString &deviceName, int channelNo,
                                     const QDateTime &start)
{
    VarnelTest::writeCameraRecording(m_records.path(), deviceId, deviceName, channelNo,
                                     start.toSecsSinceEpoch());
}

void HandlingFixture::TickAt(const QDateTime &moment)
{
    // The clock moves first so that the update already runs at the new moment. Calling the slot
    // directly spares the test the wait for a timer.
    SetClock(moment);
    QVERIFY(QMetaObject::invokeMethod(m_list.get(), "OnUpdateAlarmDB"));
}

void HandlingFixture::SetClock(const QDateTime &moment)
{
    // FixClock() is called without an object, so the clock does not belong to this fixture's host
    // alone.
    VarnelTest::ModuleFixture::FixClock(moment);
}

QList<QWidget *> HandlingFixture::ShownDialogs() const
{
    QList<QWidget *> shown;
    for (auto *dialog : m_list->findChildren<VarnelUI::HandleAlarmEventDlg *>()) {
        if (dialog->isVisible())
            shown << dialog;
    }
    return shown;
}

QMap<int, int> HandlingFixture::CardStates() const
{
    auto *view = m_list->findChild<SystemCommon::CustomItemViewWidget *>(
        QStringLiteral("wgtAlarmEventView"));
    QMap<int, int> states;
    for (QGraphicsItem *card : view->GetGraphicsItems()) {
        QVariant data;
        view->GetVariantItem(card, data);
        const auto record = data.value<AlarmEventHandleInfo_t>();
        // The map is keyed by event id, so two cards of the same event would show as one entry.
        states.insert(record.iEventId, record.iHandleState);
    }
    return states;
}

int HandlingFixture::StoredState(int eventId)
{
    AlarmQueryCondition cond;
    // The range starts at 0 and has no practical end, so the event is picked by its id alone,
    // whatever the clock says.
    cond.tStart = 0;
    cond.tEnd = std::numeric_limits<int64_t>::max();
    QList<AlarmEventHandleInfo_t> events;
    m_host->Database().QueryAlarmCurDayDate(cond, -1, events);
    for (const AlarmEventHandleInfo_t &event : qAsConst(events)) {
        if (event.iEventId == eventId)
            return event.iHandleState;
    }
    return 0;
}

QMap<int, QPair<int, int>> HandlingFixture::Statistics()
{
    // Lets queued work run first, so that counts still on their way reach m_published. The map
    // stays empty until the list has published something.
    QCoreApplication::processEvents();
    return m_published;
}

QStringList HandlingFixture::Notifications() const
{
    QStringList texts;
    for (const auto &entry : TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->Shown())
        texts << entry.text;
    return texts;
}
