/*
 * Carries alarm events from the host's callback thread to the feed's own thread and hands database
 * requests on to the host's database manager. A callback filters its record and emits a signal; a
 * queued connection brings the copy to the feed's event loop, where PassOn picks one of two
 * outgoing signals by the refresh flag. The two host managers fetched at construction decide
 * everything: without them PassOn drops events, and Database() gives null, on which each facade
 * call falls back to an error code or does nothing. Connections must exist before the listeners
 * are registered, and the listeners must be gone before the managers are released.
 */
#include "QAlarmEventDataManage.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/QCommon.h>

#include <QDateTime>

#include <limits>

namespace VarnelUI {

namespace {

// The time text covers the years 1 to 9999 (UTC): beyond them the date arithmetic of the
// local-time conversion is not sound.
constexpr int64_t kFirstTextSecond = -62135596800LL; // 0001-01-01 00:00:00 UTC
// Both bounds belong to the range: 253402300799 still gets a text, 253402300800 gets none.
constexpr int64_t kLastTextSecond = 253402300799LL;  // 9999-12-31 23:59:59 UTC

// A device's clock may be off by any offset the host reports; the sum stays in range.
int64_t shiftedTime(int64_t time, int offset)
{
    // The builtin returns true on overflow, so the sum is used only when it is exact; a plain
    // signed addition that overflowed would be undefined behaviour.
    int64_t shifted = 0;
    if (!__builtin_add_overflow(time, static_cast<int64_t>(offset), &shifted))
        return shifted;
    // Saturates towards the side of the overflow: the largest int64_t plus 3600 stays the largest,
    // the smallest minus 3600 stays the smallest. An offset of 0 cannot overflow, so the sign
    // alone picks the limit.
    return offset > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

QString timeText(int64_t secondsSinceEpoch)
{
    // The range is checked in UTC seconds before any conversion; a time outside it gives a null
    // string, not a wrong date.
    if (secondsSinceEpoch < kFirstTextSecond || secondsSinceEpoch > kLastTextSecond)
        return QString();
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Access-control devices report their own clock: the alarm time is moved by the device's offset
// from UTC and the time text follows it. Runs on the host's thread, on a copy.
AlarmEvent_t adjustedAccessControlEvent(const AlarmEvent_t &event)
{
    // The host's record is const and stays as it was; the corrections go into this copy, which the
    // signal then carries.
    AlarmEvent_t adjusted = event;
    // The offset in seconds is added to the time: an alarm time of 1000 with an offset of 28800
    // becomes 29800.
    adjusted.tAlarmTime = shiftedTime(event.tAlarmTime,
                                      QCommon::GetDeviceUTCTime(
                                          QCommon::GetDevInfo(event.strSourceId).first));
    // Must follow the shift, because the text is built from the moved time; a time saturated by
    // shiftedTime lies outside the text range and leaves the text empty.
    adjusted.strTimeText = timeText(adjusted.tAlarmTime);
    return adjusted;
}

} // namespace

QAlarmEventDataManage::QAlarmEventDataManage(QObject *parent)
    : QObject(parent)
{
    // The signals are connected first because a callback may arrive as soon as the listeners are
    // added, and a signal emitted without a connection is lost.
    InitConnect();
    RegisterListener();
}

QAlarmEventDataManage::~QAlarmEventDataManage()
{
    // Runs while the members and the callback overrides still exist, so a callback that is still
    // running during the removal finds a complete object.
    UnregisterListener();
}

int QAlarmEventDataManage::OnAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    // The queued connection copies the record while emitting, so the host's pointer is not needed
    // after the return. Qt can queue the record only if its type is registered as a meta type. A
    // null pointer is ignored and still answers 0.
    if (event)
        emit SignalEventOccur(*event);
    return 0;
}

int QAlarmEventDataManage::OnAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    if (event)
        emit SignalEventDisappear(*event);
    return 0;
}

int QAlarmEventDataManage::OnACSAlarmEventOccurCallback(const AlarmEvent_t *event)
{
    // The marks are tested before the adjustment, so a dropped event costs neither a copy nor a
    // device lookup.
    if (event && !event->bSkipAcs && event->bValid)
        emit SignalEventOccur(adjustedAccessControlEvent(*event));
    return 0;
}

int QAlarmEventDataManage::OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event)
{
    // bSkipAcs plays no part here: an event with bSkipAcs set and bValid set is dropped when it
    // occurs, yet its disappearance is passed on.
    if (event && event->bValid)
        emit SignalEventDisappear(adjustedAccessControlEvent(*event));
    return 0;
}

void QAlarmEventDataManage::AlarmUnHandleNumChanged(int number)
{
    if (AlarmEventDBManager *database = Database())
        database->AlarmUnHandleNumChanged(number);
}

int QAlarmEventDataManage::BatchHandleAlarmInfoFinished(const QList<AlarmEventHandleInfo_t> &results)
{
    AlarmEventDBManager *database = Database();
    // The separate code lets a caller tell a write that failed, which may be tried again, from one
    // that has nowhere to go.
    return database ? database->BatchHandleAlarmInfoFinished(results) : kNoDatabase;
}

int QAlarmEventDataManage::QueryAlarmCurDayDate(const AlarmQueryCondition &condition, int dealType,
                                                QList<AlarmEventHandleInfo_t> &events)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAlarmCurDayDate(condition, dealType, events) : -1;
}

int QAlarmEventDataManage::QueryAlarmEventPage(const QVector<AlarmQueryCondition> &conds,
                                               int dealType, bool oldestFirst, int offset,
                                               int limit, QList<AlarmEventHandleInfo_t> &events,
                                               int *total)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAlarmEventPage(conds, dealType, oldestFirst, offset, limit,
                                                    events, total)
                    : -1;
}

int QAlarmEventDataManage::QueryAlarmDateNum(const AlarmQueryCondition &condition, int dealType,
                                             int &count, int alarmType)
{
    AlarmEventDBManager *database = Database();
    // On -1 for a missing database count keeps the caller's value, so callers initialise it before
    // the call.
    return database ? database->QueryAlarmDateNum(condition, dealType, count, alarmType) : -1;
}

int QAlarmEventDataManage::QueryAlarmHandleInfo(AlarmQueryCondition condition,
                                                QMap<int, QPair<int, int>> &counts)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAlarmHandleInfo(condition, counts) : -1;
}

int QAlarmEventDataManage::QueryAlarmTodayTotalNum(const AlarmQueryCondition &condition,
                                                   int alarmType, int &count)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAlarmTodayTotalNum(condition, alarmType, count) : -1;
}

int QAlarmEventDataManage::QueryAllAlarmType(QVector<int> &alarmTypes)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAllAlarmType(alarmTypes) : -1;
}

int QAlarmEventDataManage::QueryAlarmSevenDayData(const AlarmQueryCondition &condition,
                                                  QVector<QPair<int, int>> &totals)
{
    AlarmEventDBManager *database = Database();
    return database ? database->QueryAlarmSevenDayData(condition, totals) : -1;
}

void QAlarmEventDataManage::OnDealWithEventOccur(const AlarmEvent_t &event)
{
    // Occur and disappear share one way out; the record itself tells them apart.
    PassOn(event);
}

void QAlarmEventDataManage::OnDealWithEventDisappear(const AlarmEvent_t &event)
{
    PassOn(event);
}

void QAlarmEventDataManage::OnStopRefresh(bool stopped)
{
    // Events are routed by the flag's value when they leave the event loop, not when the host
    // raised them: one queued before the switch and delivered after it already takes the new
    // route.
    m_bStopRefresh = stopped;
    emit SignalfreshStatusChanged(stopped);
}

void QAlarmEventDataManage::InitConnect()
{
    // Queued even if the emitter happens to be on the same thread. Both connections have the same
    // receiver, so Qt delivers an occur and its later disappear from one host thread in the order
    // they were emitted.
    connect(this, &QAlarmEventDataManage::SignalEventOccur, this,
            &QAlarmEventDataManage::OnDealWithEventOccur, Qt::QueuedConnection);
    connect(this, &QAlarmEventDataManage::SignalEventDisappear, this,
            &QAlarmEventDataManage::OnDealWithEventDisappear, Qt::QueuedConnection);
}

void QAlarmEventDataManage::RegisterListener()
{
    m_alarmEventManager = AlarmEventManager::Instance();
    if (!m_alarmEventManager)
        return; // the host runs without alarm services
    // Kept here just for PassOn, which lets no event out without it.
    m_alarmSchemeManager = m_alarmEventManager->GetAlarmSchemeManagerPtr();
    // From here on callbacks may come in, even before the constructor has returned.
    m_alarmEventManager->AddAlarmEventListener(this);
    m_alarmEventManager->AddACSAlarmEventListener(this);
    AlarmEventStatusManager *status = m_alarmEventManager->GetAlarmEventStatusManager();
    if (!status)
        return;
    // Reads the current state once; otherwise a stop that began before this feed was made would go
    // unnoticed until the next signal.
    m_bStopRefresh = status->IsDisplayRefreshStoped();
    connect(status, &AlarmEventStatusManager::SignalDisplayStoped, this,
            &QAlarmEventDataManage::OnStopRefresh);
}

void QAlarmEventDataManage::UnregisterListener()
{
    if (m_alarmEventManager) {
        // Each returns once no callback to the feed runs; events already queued to the feed's
        // thread are dropped by PassOn from now on.
        m_alarmEventManager->RemoveAlarmEventListener(this);
        m_alarmEventManager->RemoveACSAlarmEventListener(this);
        if (AlarmEventStatusManager *status = m_alarmEventManager->GetAlarmEventStatusManager())
            disconnect(status, &AlarmEventStatusManager::SignalDisplayStoped, this,
                       &QAlarmEventDataManage::OnStopRefresh);
    }
    // Released last, because the removals above still go through the manager. With both pointers
    // null, PassOn and Database() treat the feed as unregistered.
    m_alarmEventManager.reset();
    m_alarmSchemeManager.reset();
}

void QAlarmEventDataManage::PassOn(const AlarmEvent_t &event)
{
    if (!m_alarmEventManager || !m_alarmSchemeManager)
        return;
    // Exactly one of the two signals leaves for each event.
    if (m_bStopRefresh)
        emit signalAlarmEventStopRefresh(event);
    else
        emit signalAlarmEventOccur(event);
}

AlarmEventDBManager *QAlarmEventDataManage::Database() const
{
    // Null stands for both cases, no event manager and an event manager without a database
    // manager, so callers need a single test.
    return m_alarmEventManager ? m_alarmEventManager->GetAlarmEventDBManager() : nullptr;
}

} // namespace VarnelUI
