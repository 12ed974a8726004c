/*
 * Keeps the alarm records in one list under one mutex and finds them by walking it. A new record
 * enters at the head with a fresh key; later calls find it again by that key or by its event id,
 * and a search without a hit changes nothing. The lock is released between calls, so what one call
 * returned may no longer hold at the next, which is why TakeThumbnail and TakeBackResult test the
 * record again before they write.
 */
#include "AlarmEventRecordList.h"

#include "AlarmTypeCodes.h"
#include "HandlingResult.h"
#include "AlarmEventFilter.h"

#include <SystemCommon/QCommon.h>

#include <QMutexLocker>

#include <algorithm>

namespace VarnelUI {

qint64 AlarmEventRecordList::Prepend(const AlarmEventHandleInfo_t &info, qint64 &droppedKey)
{
    droppedKey = 0;
    QMutexLocker lock(&m_mutex);
    // The oldest record goes before the new one comes in, so the size never passes the capacity.
    // The capacity must be at least 1, as last() needs a record.
    if (m_records.size() >= m_capacity) {
        droppedKey = m_records.last().key;
        m_records.removeLast();
    }
    // The first key is 1, which leaves 0 free to mean that nothing was dropped.
    m_records.prepend(ListedAlarm{++m_lastKey, info});
    return m_lastKey;
}

void AlarmEventRecordList::Clear()
{
    QMutexLocker lock(&m_mutex);
    // m_lastKey is kept, so a key from before the clearing never matches a later record.
    m_records.clear();
}

QList<AlarmEventHandleInfo_t> AlarmEventRecordList::Records() const
{
    QList<AlarmEventHandleInfo_t> records;
    QMutexLocker lock(&m_mutex);
    records.reserve(m_records.size());
    for (const ListedAlarm &listed : qAsConst(m_records))
        records.append(listed.info);
    return records;
}

QList<ListedAlarm> AlarmEventRecordList::MatchingPage(const AlarmEventFilter &filter, int start,
                                                      int count) const
{
    QList<ListedAlarm> page;
    QMutexLocker lock(&m_mutex);
    int position = 0;
    for (const ListedAlarm &listed : qAsConst(m_records)) {
        if (page.size() >= count)
            break;
        if (!filter.Matches(listed.info))
            continue;
        // position counts matching records only: with start 18 and count 18 the first 18 matches
        // are passed over and the next 18 copied.
        if (position++ >= start)
            page.append(listed);
    }
    return page;
}

int AlarmEventRecordList::CountMatching(const AlarmEventFilter &filter) const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(
        std::count_if(m_records.cbegin(), m_records.cend(), [&filter](const ListedAlarm &listed) {
            return filter.Matches(listed.info);
        }));
}

int AlarmEventRecordList::CountUnhandled() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(
        std::count_if(m_records.cbegin(), m_records.cend(), [](const ListedAlarm &listed) {
            return listed.info.iHandleState == kHandleStateUnhandled;
        }));
}

bool AlarmEventRecordList::LoadedPicture(qint64 key, QPixmap &thumbnail) const
{
    QMutexLocker lock(&m_mutex);
    for (const ListedAlarm &listed : qAsConst(m_records)) {
        if (listed.key != key)
            continue;
        // thumbnail is left untouched whenever the call returns false.
        if (!listed.info.bPicLoaded)
            return false;
        thumbnail = listed.info.pixPicture;
        return true;
    }
    return false;
}

QList<QPair<qint64, QString>> AlarmEventRecordList::PicturesWaiting() const
{
    QList<QPair<qint64, QString>> waiting;
    QMutexLocker lock(&m_mutex);
    for (const ListedAlarm &listed : qAsConst(m_records)) {
        if (!listed.info.bPicLoaded && !listed.info.strPicPath.isEmpty())
            waiting.append(qMakePair(listed.key, listed.info.strPicPath));
    }
    return waiting;
}

bool AlarmEventRecordList::TakeThumbnail(qint64 key, const QString &path, const QPixmap &thumbnail)
{
    QMutexLocker lock(&m_mutex);
    for (ListedAlarm &listed : m_records) {
        if (listed.key != key)
            continue;
        // Refuses a second thumbnail for the record, and one loaded from a path the record does
        // not name.
        if (listed.info.bPicLoaded || listed.info.strPicPath != path)
            return false;
        listed.info.pixPicture = thumbnail;
        listed.info.bPicLoaded = true;
        return true;
    }
    return false;
}

bool AlarmEventRecordList::StateOf(int eventId, int &state) const
{
    if (eventId == 0)
        return false;
    QMutexLocker lock(&m_mutex);
    for (const ListedAlarm &listed : m_records) {
        if (listed.info.iEventId == eventId) {
            state = listed.info.iHandleState;
            return true;
        }
    }
    return false;
}

bool AlarmEventRecordList::TakeResult(const AlarmEventHandleInfo_t &result,
                                      AlarmEventHandleInfo_t &merged)
{
    // Events that could not be stored share id 0, so a search for it could hit another event's
    // record.
    if (result.iEventId == 0)
        return false;
    QMutexLocker lock(&m_mutex);
    for (ListedAlarm &listed : m_records) {
        if (listed.info.iEventId == result.iEventId) {
            TakeHandlingFields(listed.info, result);
            listed.info.bChecked = false;
            // Copied under the same lock, so merged is the record exactly as this call left it; on
            // false it is untouched.
            merged = listed.info;
            return true;
        }
    }
    return false;
}

bool AlarmEventRecordList::TakeBackResult(int eventId)
{
    if (eventId == 0)
        return false;
    QMutexLocker lock(&m_mutex);
    for (ListedAlarm &listed : m_records) {
        if (listed.info.iEventId != eventId)
            continue;
        // A record that is not handled stays as it is, so taking back the same event twice returns
        // false the second time.
        if (listed.info.iHandleState != kHandleStateHandled)
            return false;
        TakeBackHandling(listed.info);
        return true;
    }
    return false;
}

QList<AlarmEventHandleInfo_t> AlarmEventRecordList::CheckedRecords() const
{
    QList<AlarmEventHandleInfo_t> checked;
    QMutexLocker lock(&m_mutex);
    for (const ListedAlarm &listed : m_records) {
        if (listed.info.bChecked)
            checked.append(listed.info);
    }
    return checked;
}

QList<qint64> AlarmEventRecordList::RemoveDevice(int64_t deviceId)
{
    QList<qint64> removed;
    QMutexLocker lock(&m_mutex);
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (QCommon::GetDevInfo(it->info.strSourceId).first == deviceId) {
            removed.append(it->key);
            // erase returns the element after the removed one, so the iterator is stepped only in
            // the other branch; a step here would skip a record.
            it = m_records.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

void AlarmEventRecordList::SetChecked(qint64 key, bool checked)
{
    QMutexLocker lock(&m_mutex);
    for (ListedAlarm &listed : m_records) {
        if (listed.key == key) {
            listed.info.bChecked = checked;
            return;
        }
    }
}

void AlarmEventRecordList::SetAllChecked(bool checked)
{
    QMutexLocker lock(&m_mutex);
    for (ListedAlarm &listed : m_records) {
        // Selecting passes over handled records and leaves their marks as they were; clearing
        // reaches them too.
        if (!checked || listed.info.iHandleState == kHandleStateUnhandled)
            listed.info.bChecked = checked;
    }
}

} // namespace VarnelUI
