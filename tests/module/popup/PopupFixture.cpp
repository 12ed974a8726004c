#include "PopupFixture.h"

#include <CardEvents.h>
#include <AlarmEventCardPainter.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqCheckBox.h>
#include <UICommonModule/CFloatDialog.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "alarmTypes": [302, 303, 562] } ]
})";

} // namespace

const QDate PopupFixture::Day(2026, 3, 14);

PopupFixture::PopupFixture()
    : m_host(new VarnelTest::ModuleFixture(QByteArray(kFixture)))
    , m_parent(new QWidget)
{
    VarnelTest::ModuleFixture::FixClock(QDateTime(Day, QTime(12, 0)));
    m_parent->setObjectName(QStringLiteral("wgtMain"));
    m_parent->resize(1000, 760);
    m_parent->show();
    if (!QTest::qWaitForWindowExposed(m_parent.get()))
        qFatal("the pop-up's parent does not show");
    m_popup = new VarnelUI::AlarmListDetailDlg(m_parent.get());
}

PopupFixture::~PopupFixture()
{
    delete m_popup;
    m_parent.reset();
    m_host.reset();
}

SystemCommon::CustomItemViewWidget &PopupFixture::View() const
{
    return *Panel().findChild<SystemCommon::CustomItemViewWidget *>(QStringLiteral("wgtAlarmList"));
}

UICommonMdl::CFloatDialog &PopupFixture::Panel() const
{
    return *m_parent->findChild<UICommonMdl::CFloatDialog *>();
}

QList<int> PopupFixture::StoreEvents(int count, int alarmType)
{
    QVector<AlarmEventHandleInfo_t> events;
    const QDateTime first(Day, QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        events << VarnelTest::MakeAlarmEvent(12, 1, alarmType,
                                             first.addSecs(60 * i).toSecsSinceEpoch());
    }
    m_host->Store(events);
    QList<int> ids;
    for (const AlarmEventHandleInfo_t &event : qAsConst(events))
        ids << event.iEventId;
    return ids;
}

void PopupFixture::Open(int alarmType)
{
    AlarmQueryCondition cond;
    cond.tStart = QDateTime(Day, QTime(0, 0)).toSecsSinceEpoch();
    cond.tEnd = QDateTime(Day, QTime(23, 59, 59)).toSecsSinceEpoch();
    if (alarmType != -1)
        cond.strAlarmTypes = "(" + std::to_string(alarmType) + ")";
    QList<AlarmEventHandleInfo_t> events;
    m_host->Database().QueryAlarmCurDayDate(cond, 16, events);
    const int total = events.size();
    QList<AlarmEventHandleInfo_t> page = events.mid(0, 18);
    m_popup->SetAlarmList(alarmType, page, total);
}

QList<QGraphicsItem *> PopupFixture::Cards() const
{
    return View().GetGraphicsItems();
}

QList<int> PopupFixture::CardIds() const
{
    return VarnelTest::CardEventIds(View(), Cards());
}

QString PopupFixture::Title() const
{
    return Panel().GetTitle();
}

void PopupFixture::ScrollReport(int minimum, int maximum, int value)
{
    emit View().SignalVScrollBarValueChanged(minimum, maximum, value);
}

Qt::CheckState PopupFixture::AllState() const
{
    return Panel().findChild<TqGUI::TqCheckBox *>(QStringLiteral("chkAll"))->checkState();
}

void PopupFixture::ClickAll()
{
    QTest::mouseClick(Panel().findChild<TqGUI::TqCheckBox *>(QStringLiteral("chkAll")),
                      Qt::LeftButton);
}

void PopupFixture::ClickCardButton(int cardIndex, int buttonIndex)
{
    QGraphicsItem *card = Cards().value(cardIndex);
    QVERIFY(card);
    QVERIFY(VarnelTest::ClickCardButton(View(), card, buttonIndex));
}

bool PopupFixture::RunModal(const std::function<void()> &step, int timeoutMs)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &Panel(), [this, &timedOut] {
        timedOut = true;
        Panel().reject();
    });
    QMetaObject::Connection stepper
        = QObject::connect(&Panel(), &UICommonMdl::CFloatDialog::SignalAnimationFinished, &Panel(),
                           [&] {
                               QObject::disconnect(stepper);
                               if (step)
                                   step();
                           });
    watchdog.start(timeoutMs);
    m_popup->ShowModal();
    QObject::disconnect(stepper);
    return !timedOut;
}

QWidget *RunningDialog(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}
