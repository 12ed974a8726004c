#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QString>

namespace VarnelUI {

class AlarmEventFilter;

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

    // Puts the record at the head. When the list is full the oldest record drops off first:
    // then true, with its event id in droppedId.
    bool Prepend(const AlarmEventHandleInfo_t &info, int &droppedId);
    void Clear();
    // A copy of the records, newest first.
    QList<AlarmEventHandleInfo_t> Records() const;

    // Copies of the records that pass the filter, from the start-th of them on, at most count.
    QList<AlarmEventHandleInfo_t> MatchingPage(const AlarmEventFilter &filter, int start,
                                               int count) const;
    int CountMatching(const AlarmEventFilter &filter) const;
    int CountUnhandled() const;

    // The thumbnail of the event's record, when that record has loaded one.
    bool LoadedPicture(int eventId, QPixmap &thumbnail) const;
    // (event id, picture path) of every record that names a picture and has not loaded it.
    QList<QPair<int, QString>> PicturesWaiting() const;
    // Every record of the event that still waits for its picture from path takes the
    // thumbnail; false when none did.
    bool TakeThumbnail(int eventId, const QString &path, const QPixmap &thumbnail);

    // The selection of the event's record.
    void SetChecked(int eventId, bool checked);
    // true selects every unhandled record; false clears the selection of every record.
    void SetAllChecked(bool checked);

private:
    const int m_capacity;
    mutable QMutex m_mutex;
    QList<AlarmEventHandleInfo_t> m_records; // guarded by m_mutex
};

} // namespace VarnelUI
