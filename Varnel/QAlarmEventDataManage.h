#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QVector>

class AlarmEventDBManager;
class AlarmEventManager;
class AlarmSchemeManager;

namespace VarnelUI {

// The alarm feed and the facade over the host's alarm database. Every owner makes its own as a
// Qt child; each one registers with the host's alarm event manager from construction to
// destruction (construct and destroy it on the thread it lives on, the GUI thread).
//
// Feed: the host calls the four listener callbacks on its own thread; they copy the record
// and emit SignalEventOccur or SignalEventDisappear, which reach the feed's thread queued.
// There every event leaves as signalAlarmEventOccur, or as signalAlarmEventStopRefresh while
// the host says display refresh is stopped; receivers tell occur from disappear by iAction.
// Access-control events are dropped when the host marks them so (occur: bSkipAcs set or
// bValid clear; disappear: bValid clear), and their time is moved by the device's UTC offset.
// Without an alarm event manager, or without an alarm scheme manager, nothing leaves.
//
// Facade: each operation forwards to the host database manager's operation of the same name.
// Without one it changes nothing (out-arguments untouched) and an int result is -1. The
// operations may be called from any thread (GUI, timer and pool threads) while the feed lives.
class QAlarmEventDataManage : public QObject,
                              public IAlarmEventListener,
                              public IACSAlarmEventListener
{
    Q_OBJECT

public:
    explicit QAlarmEventDataManage(QObject *parent = nullptr);
    ~QAlarmEventDataManage() override;

    // Host callbacks, on a host thread: they touch nothing but the copy they emit. Return 0.
    int OnAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnAlarmEventDisappearCallback(const AlarmEvent_t *event) override;
    int OnACSAlarmEventOccurCallback(const AlarmEvent_t *event) override;
    int OnACSAlarmEventDisappearCallback(const AlarmEvent_t *event) override;

    // BatchHandleAlarmInfoFinished without a host database manager: there is nowhere to write.
    static constexpr int kNoDatabase = -2;

    // Database facade; any thread.
    void AlarmUnHandleNumChanged(int number);
    // The host's result (0: all written, -1: nothing written), or kNoDatabase.
    int BatchHandleAlarmInfoFinished(const QList<AlarmEventHandleInfo_t> &results);
    int QueryAlarmCurDayDate(const AlarmQueryCondition &condition, int dealType,
                             QList<AlarmEventHandleInfo_t> &events);
    int QueryAlarmEventPage(const QVector<AlarmQueryCondition> &conds, int dealType,
                            bool oldestFirst, int offset, int limit,
                            QList<AlarmEventHandleInfo_t> &events, int *total = nullptr);
    int QueryAlarmDateNum(const AlarmQueryCondition &condition, int dealType, int &count,
                          int alarmType);
    // 0 when the counts were found; on failure (-1 also without a database) they are untouched,
    // and a caller must not take them for the day's.
    int QueryAlarmHandleInfo(AlarmQueryCondition condition, QMap<int, QPair<int, int>> &counts);
    int QueryAlarmTodayTotalNum(const AlarmQueryCondition &condition, int alarmType, int &count);
    int QueryAllAlarmType(QVector<int> &alarmTypes);
    int QueryAlarmSevenDayData(const AlarmQueryCondition &condition,
                               QVector<QPair<int, int>> &totals);

signals:
    // Emitted on the host's thread.
    void SignalEventOccur(const AlarmEvent_t &event);
    void SignalEventDisappear(const AlarmEvent_t &event);
    // Emitted on the feed's thread.
    void signalAlarmEventOccur(const AlarmEvent_t &event);
    void signalAlarmEventStopRefresh(const AlarmEvent_t &event);
    void SignalfreshStatusChanged(bool stopped);

protected slots:
    void OnDealWithEventOccur(const AlarmEvent_t &event);
    void OnDealWithEventDisappear(const AlarmEvent_t &event);
    void OnStopRefresh(bool stopped);

private:
    void InitConnect();
    void RegisterListener();
    void UnregisterListener();
    void PassOn(const AlarmEvent_t &event);
    AlarmEventDBManager *Database() const;

    // Written only by registration and unregistration, on the feed's thread.
    QSharedPointer<AlarmEventManager> m_alarmEventManager;
    QSharedPointer<AlarmSchemeManager> m_alarmSchemeManager;
    bool m_bStopRefresh = false; // feed's thread only
};

} // namespace VarnelUI
