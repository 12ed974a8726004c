/*
 * Puts a statistics strip in a shown window over a fixture host whose clock stands still, then
 * lets tests feed the strip and read its ring row back. Publish hands counts straight to the
 * strip, while StoreEvents only adds events to the host. A test that wants a seven-day result
 * therefore stores events first, publishes with refresh on, and then waits. The row is read
 * through its layout, so it shows what is placed there at that moment.
 */
#include "StripRig.h"

#include <QAlarmEventRealStatistic.h>
#include <QAlarmEventShowView.h>

#include <SystemCommon/RingDataBar.h>

#include <QHBoxLayout>
#include <QtTest>

namespace {

const char kFixture[] = R"({
  "devices": [
    { "id": 12, "name": "Gate", "type": 3, "channels": [
        { "id": 3, "number": 1, "name": "Entry" },
        { "id": 4, "number": 2, "name": "Exit" },
        { "id": 7, "number": 3, "name": "Fence" } ] } ],
  "alarmSchemes": [
    { "deviceId": 12, "channelId": 3, "alarmTypes": [302, 303, 5] } ]
})";

} // namespace

const QDate StripRig::kToday(2031, 3, 8);

StripRig::StripRig()
    : m_host(new VarnelTest::ModuleFixture(QByteArray(kFixture)))
{
    // The clock is fixed before the strip is created, so nothing in the strip's constructor can
    // see another day.
    VarnelTest::ModuleFixture::FixClock(QDateTime(kToday, QTime(12, 0)));
    m_strip = new VarnelUI::QAlarmEventShowView(&m_window);
    m_window.resize(1200, 200);
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qFatal("the strip's window was not shown");
}

StripRig::~StripRig()
{
    // A deleted child widget leaves its parent's child list, so m_window does not delete the strip
    // a second time.
    delete m_strip;
    // Rings and pages replaced during the test are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StripRig::SetRingRowWidth(int width)
{
    // The strip gets 50 pixels more than the row and the window 20 more again: for a row of 400
    // that is 450 and 470. The check below stops the run if the layout gives another width.
    m_window.resize(width + 50 + 20, 200);
    m_strip->setGeometry(0, 0, width + 50, 200);
    QCoreApplication::processEvents();
    auto *row = m_strip->findChild<QWidget *>(QStringLiteral("wgtShowView"));
    if (row->width() != width)
        qFatal("the ring row is %d wide, not %d", row->width(), width);
}

QList<SystemCommon::RingDataBar *> StripRig::Rings() const
{
    QList<SystemCommon::RingDataBar *> rings;
    auto *row = m_strip->findChild<QHBoxLayout *>(QStringLiteral("layoutAlarmDate"));
    for (int i = 0; i < row->count(); ++i) {
        if (auto *ring = qobject_cast<SystemCommon::RingDataBar *>(row->itemAt(i)->widget()))
            rings << ring;
    }
    return rings;
}

VarnelUI::QAlarmEventRealStatistic *StripRig::Page1() const
{
    auto *row = m_strip->findChild<QHBoxLayout *>(QStringLiteral("layoutAlarmDate"));
    for (int i = 0; i < row->count(); ++i) {
        if (auto *page = qobject_cast<VarnelUI::QAlarmEventRealStatistic *>(
                row->itemAt(i)->widget()))
            return page;
    }
    return nullptr;
}

void StripRig::Publish(const QMap<int, QPair<int, int>> &counts, bool refresh, bool resetPage)
{
    m_strip->OnAlarmNumberChanged(counts, refresh, resetPage);
}

bool StripRig::WaitForSevenDay()
{
    // A load that does not report within ten seconds makes the result false instead of hanging the
    // test.
    QElapsedTimer clock;
    clock.start();
    while (m_strip->IsLoadingSevenDay() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !m_strip->IsLoadingSevenDay();
}

QMap<int, QPair<int, int>> StripRig::Unhandled(const QMap<int, int> &unhandledByType)
{
    QMap<int, QPair<int, int>> counts;
    for (auto it = unhandledByType.cbegin(); it != unhandledByType.cend(); ++it)
        counts.insert(it.key(), qMakePair(it.value(), 0));
    return counts;
}

QMap<int, QPair<int, int>> StripRig::Types(int n)
{
    QMap<int, QPair<int, int>> counts;
    for (int i = 0; i < n; ++i)
        counts.insert(1001 + i, qMakePair(100 - i, 0));
    return counts;
}

void StripRig::StoreEvents(int alarmType, const QDate &day, int count, int handleState,
                           int firstSecond)
{
    QVector<AlarmEventHandleInfo_t> events;
    for (int i = 0; i < count; ++i) {
        // Events lie one second apart from 8:00. A second batch for the same day needs a
        // firstSecond beyond the first batch to get times of its own.
        const qint64 at = QDateTime(day, QTime(8, 0)).toSecsSinceEpoch() + firstSecond + i;
        events << VarnelTest::MakeAlarmEvent(12, 1, alarmType, at, handleState);
    }
    m_host->Store(events);
}
