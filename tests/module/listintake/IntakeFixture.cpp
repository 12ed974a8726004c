/*
 * Builds one alarm list over a host of its own and turns what the list shows into values a test
 * can compare in one line. The constructor fixes the clock and attaches the signal spy before the
 * list gets its devices, so the publish made during that setup is recorded too. The readers then
 * reduce records, cards, combo box items and the last signal to ids and strings.
 */
#include "IntakeFixture.h"

#include <AlarmCountsText.h>
#include <CardEvents.h>

#include <SystemCommon/CustomItemViewWidget.h>
#include <UICommonModule/CCheckComboBox.h>

#include <QtTest>

#include <vector>

namespace {

const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" },
        { "id": 4, "number": 2, "name": "Exit" } ] },
    { "id": 5000000001, "name": "Lobby", "type": 20, "channels": [
        { "id": 500000000101, "number": 1, "name": "Lobby" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "alarmTypes": [302, 303] },
    { "deviceId": 12, "channelId": 4, "alarmTypes": [5] },
    { "deviceId": 5000000001, "channelId": 500000000101, "alarmTypes": [302] } ]
})";

} // namespace

const QDate IntakeFixture::Day(2031, 3, 14);

IntakeFixture::IntakeFixture()
    : m_host(new VarnelTest::ModuleFixture(kFixture))
{
    // Fixed before the list is made, so that a day read while it is built is already Day.
    VarnelTest::ModuleFixture::FixClock(QDateTime(Day, QTime(12, 0)));
    m_list.reset(new VarnelUI::QAlarmEventListsView);
    m_published.reset(
        new QSignalSpy(m_list.get(), &VarnelUI::QAlarmEventListsView::SignalAlarmNumberChanged));
    m_list->InitDeviceCombo(&m_host->Context());
}

IntakeFixture::~IntakeFixture()
{
    // The spy goes before the list it watches, and the list while its host still lives. After
    // DestroyList() the second reset finds nothing to do.
    m_published.reset();
    m_list.reset();
}

qint64 IntakeFixture::At(const QDate &day, int hour, int minute, int second)
{
    return QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch();
}

AlarmEvent_t IntakeFixture::Event(int eventId, int alarmType, qint64 alarmTime)
{
    AlarmEvent_t event = VarnelTest::MakeAlarmEvent(12, 1, alarmType, alarmTime);
    event.iEventId = eventId;
    return event;
}

QList<int> IntakeFixture::ListedIds() const
{
    QList<int> ids;
    for (const AlarmEventHandleInfo_t &info : m_list->GetAlarmList())
        ids << info.iEventId;
    return ids;
}

QList<QGraphicsItem *> IntakeFixture::Cards() const
{
    return m_list->findChild<SystemCommon::CustomItemViewWidget *>("wgtAlarmEventView")
        ->GetGraphicsItems();
}

QList<int> IntakeFixture::CardIds() const
{
    const auto *view = m_list->findChild<SystemCommon::CustomItemViewWidget *>("wgtAlarmEventView");
    return VarnelTest::CardEventIds(*view, view->GetGraphicsItems());
}

QStringList IntakeFixture::ComboData() const
{
    std::vector<QVariant> data;
    m_list->findChild<UICommonMdl::CCheckComboBox *>("cmbAlarmType")->GetAllData(data);
    QStringList texts;
    for (const QVariant &value : data)
        texts << value.toString();
    return texts;
}

QString IntakeFixture::LastPublished() const
{
    if (m_published->isEmpty())
        return QStringLiteral("nothing published");
    // Counts {302: (1, 0)} with both flags false read "302:1/0|no refresh|same page"; with empty
    // counts the text starts at the first bar.
    const QList<QVariant> &last = m_published->constLast();
    return VarnelTest::CountsText(last.at(0).value<QMap<int, QPair<int, int>>>()) + QLatin1Char('|')
           + (last.at(1).toBool() ? "refresh" : "no refresh") + QLatin1Char('|')
           + (last.at(2).toBool() ? "reset page" : "same page");
}

void IntakeFixture::WaitPastTick()
{
    // One-second tick plus 150 ms of slack.
    QTest::qWait(1150);
}
