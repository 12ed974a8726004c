#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QString>

#include <cstdint>

namespace VarnelUI {

class AlarmEventFilter;

// A listed record with the list's own key for it. Every event the host database could not store
// comes with event id 0, so it is the key, never the event id, that tells the list's records,
// cards and thumbnails apart; keys are never used twice.
struct ListedAlarm
{
    qint64 key = 0;
    AlarmEventHandleInfo_t info;
};

// The records of the real-time alarm list, newest first, at most a fixed number of them, behind
// a lock of their own. Every call holds the lock for its own work on the records only: it
// neither calls out nor hands a reference out, so the records are read through copies.
// Any thread.
class AlarmEventRecordList
{
public:
    explicit AlarmEventRecordList(int capacity)
        : m_capacity(capacity)
    {
    }

    AlarmEventRecordList(const AlarmEventRecordList &) = delete;
    AlarmEventRecordList &operator=(const AlarmEventRecordList &) = delete;

    // Puts the record at the head and returns its key. When the list is full the oldest record
    // drops off first: then droppedKey is its key, else 0.
    qint64 Prepend(const AlarmEventHandleInfo_t &info, qint64 &droppedKey);
    void Clear();
    // A copy of the records, newest first.
    QList<AlarmEventHandleInfo_t> Records() const;

    // Copies of the records that pass the filter, from the start-th of them on, at most count.
    QList<ListedAlarm> MatchingPage(const AlarmEventFilter &filter, int start, int count) const;
    int CountMatching(const AlarmEventFilter &filter) const;
    int CountUnhandled() const;

    // The thumbnail of the record, when it has loaded one.
    bool LoadedPicture(qint64 key, QPixmap &thumbnail) const;
    // (key, picture path) of every record that names a picture and has not loaded it.
    QList<QPair<qint64, QString>> PicturesWaiting() const;
    // The record takes the thumbnail when it still waits for its picture from path; false when
    // it did not.
    bool TakeThumbnail(qint64 key, const QString &path, const QPixmap &thumbnail);

    // The handle state of the event's record; false when the list does not hold it (an event
    // id of 0, an event the database could not store, is never found).
    bool StateOf(int eventId, int &state) const;
    // The event's record takes the result's handling fields and loses its selection; the
    // record as it is now goes to merged. False when the list does not hold the event.
    bool TakeResult(const AlarmEventHandleInfo_t &result, AlarmEventHandleInfo_t &merged);
    // The event's handled record shows it unhandled again (TakeBackHandling); false when the
    // list does not hold the event handled.
    bool TakeBackResult(int eventId);
    // The records marked for batch handling, in list order.
    QList<AlarmEventHandleInfo_t> CheckedRecords() const;
    // Removes every record of the device (the first field of its source id); returns their keys.
    QList<qint64> RemoveDevice(int64_t deviceId);

    // The selection of the record.
    void SetChecked(qint64 key, bool checked);
    // true selects every unhandled record; false clears the selection of every record.
    void SetAllChecked(bool checked);

private:
    const int m_capacity;
    mutable QMutex m_mutex;
    QList<ListedAlarm> m_records; // guarded by m_mutex
    qint64 m_lastKey = 0;         // guarded by m_mutex
};

} // namespace VarnelUI
