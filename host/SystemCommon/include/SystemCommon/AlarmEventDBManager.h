#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

// The host's alarm database: every alarm event the host raises, with its handling fields.
//
// Every operation may be called from any thread, several at once (GUI, timer and pool threads):
// the one connection is used under a lock, by one caller at a time. Signals are emitted on the
// calling thread once the lock is released. Operations with an int result return 0 on success
// and -1 on failure (database not open, malformed condition, SQL error); a failed query leaves
// its out-arguments untouched and a failed write changes nothing.
//
// A condition reads:
// - strDevices, strAlarmTypes: "" means all; otherwise "(" decimal integers joined by ","
//   ")", as in "(12,-1,345)", nothing else: no spaces, no sign "+", no empty entry. Anything else,
//   "()" included, is malformed: the query fails and logs why.
// - tStart..tEnd: inclusive window on AlarmEvent::tAlarmTime.
// - iChannel: -1 all channels, otherwise the channel number, the fourth of the four "$"
//   fields of AlarmEvent::strSourceId (an id of another shape has no channel).
// A deal type is 16 (unhandled), 2 (handled) or -1 (either); any other value is malformed.
// Every stored event counts, disappear records included.
class SYSTEMCOMMON_EXPORT AlarmEventDBManager : public QObject
{
    Q_OBJECT
public:
    explicit AlarmEventDBManager(QObject *parent = nullptr);
    ~AlarmEventDBManager() override;

    // Host side: the database file (created with its folder when missing) or a private
    // in-memory database. Opening again closes the previous one first.
    bool Open(const QString &filePath);
    bool OpenInMemory();
    void Close();
    bool IsOpen() const;

    // Host side: stores one event as the host raises it, before any listener sees it. An
    // iEventId of 0 is assigned here and written back; an id already stored fails.
    int InsertAlarmEvent(AlarmEvent_t &event);
    // Host side: stores events with their handling fields in one transaction (all or none);
    // ids of 0 are assigned and written back.
    int InsertAlarmEvents(QVector<AlarmEventHandleInfo_t> &events);

    // Host side: another client handled the event: stores the result and emits
    // SignalHandleEvent with the stored event. Fails for an unknown id.
    int HandleByOtherClient(int eventId, const QString &handler, const QString &remark,
                            bool removeAlarm = false);
    // Host side: forgets every event of the device; emits SignalRemoveAlarmFinish with the
    // result (0 also when the device had none).
    int RemoveDeviceAlarms(int64_t deviceId);
    // Host side: an alarm type was renamed (the names themselves are AlarmSchemeCommon's).
    void RenameAlarmType(int alarmType, const QString &name);
    // The number of unhandled events the client last reported.
    int UnHandleNum() const;
    // The number of handling results written to the event's row so far, over every write that
    // committed; for tests that a result reaches the database once.
    int HandlingWriteCount(int eventId) const;

    // The client reports the number of unhandled events in its list.
    void AlarmUnHandleNumChanged(int number);
    // Handling results, written in one transaction: all or none. Rows are matched by iEventId;
    // an id not stored is skipped and logged. A result in state 16 never turns an event that
    // is already handled back into an unhandled one.
    int BatchHandleAlarmInfoFinished(const QList<AlarmEventHandleInfo_t> &results);
    // The matching events in the deal type, newest first; replaces out.
    int QueryAlarmCurDayDate(const AlarmQueryCondition &cond, int dealType,
                             QList<AlarmEventHandleInfo_t> &out);
    // The events that match any of the conditions, in the deal type: newest first (oldest
    // first with oldestFirst), events of one time by event id the same way, from offset on and
    // at most limit of them; replaces out. total, when given, takes the number of them all.
    int QueryAlarmEventPage(const QVector<AlarmQueryCondition> &conds, int dealType,
                            bool oldestFirst, int offset, int limit,
                            QList<AlarmEventHandleInfo_t> &out, int *total = nullptr);
    // The number of matching events in the deal type; alarmType -1 adds no further filter,
    // any other value keeps only that type.
    int QueryAlarmDateNum(const AlarmQueryCondition &cond, int dealType, int &count, int alarmType);
    // Per alarm type, (unhandled, handled) of the matching events; replaces counts.
    int QueryAlarmHandleInfo(AlarmQueryCondition cond, QMap<int, QPair<int, int>> &counts);
    // The number of matching events of the type, in any state (-1: of every type).
    int QueryAlarmTodayTotalNum(const AlarmQueryCondition &cond, int alarmType, int &count);
    // Every alarm type stored, ascending; replaces types.
    int QueryAllAlarmType(QVector<int> &types);
    // (alarm type, number of matching events in any state), ascending by type; replaces totals.
    int QueryAlarmSevenDayData(const AlarmQueryCondition &cond, QVector<QPair<int, int>> &totals);

signals:
    void SignalHandleEvent(const AlarmEventHandleInfo_t &info, bool bHandled, bool bRemoveAlarm);
    void SignalRemoveAlarmFinish(int result, int64_t deviceId);
    void SignalUpdateAlarmName(int alarmType, QString name);
    // Emitted when the reported number changes.
    void SignalUnHandleNumChanged(int number);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
