#include "AlarmEventRecordList.h"

#include "AlarmTypeCodes.h"
#include "AlarmEventFilter.h"

#include <QMutexLocker>

#include <algorithm>

namespace VarnelUI {

bool AlarmEventRecordList::Prepend(const AlarmEventHandleInfo_t &info, int &droppedId)
{
    bool dropped = false;
    QMutexLocker lock(&m_mutex);
    if (m_records.size() >= m_capacity) {
        droppedId = m_records.last().iEventId;
        dropped = true;
        m_records.removeLast();
    }
    m_records.prepend(info);
    return dropped;
}

void AlarmEventRecordList::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

QList<AlarmEventHandleInfo_t> AlarmEventRecordList::Records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

QList<AlarmEventHandleInfo_t> AlarmEventRecordList::MatchingPage(const AlarmEventFilter &filter,
                                                                 int start, int count) const
{
    QList<AlarmEventHandleInfo_t> page;
    QMutexLocker lock(&m_mutex);
    int position = 0;
    for (const AlarmEventHandleInfo_t &info : qAsConst(m_records)) {
        if (page.size() >= count)
            break;
        if (!filter.Matches(info))
            continue;
        if (position++ >= start)
            page.append(info);
    }
    return page;
}

int AlarmEventRecordList::CountMatching(const AlarmEventFilter &filter) const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(std::count_if(m_records.cbegin(), m_records.cend(),
                                          [&filter](const AlarmEventHandleInfo_t &info) {
                                              return filter.Matches(info);
                                          }));
}

int AlarmEventRecordList::CountUnhandled() const
{
    QMutexLocker lock(&m_mutex);
    int unhandled = 0;
    for (const AlarmEventHandleInfo_t &info : qAsConst(m_records)) {
        if (info.iHandleState == kHandleStateUnhandled)
            ++unhandled;
    }
    return unhandled;
}

bool AlarmEventRecordList::LoadedPicture(int eventId, QPixmap &thumbnail) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = std::find_if(m_records.cbegin(), m_records.cend(),
                                 [eventId](const AlarmEventHandleInfo_t &listed) {
                                     return listed.iEventId == eventId;
                                 });
    if (it == m_records.cend() || !it->bPicLoaded)
        return false;
    thumbnail = it->pixPicture;
    return true;
}

QList<QPair<int, QString>> AlarmEventRecordList::PicturesWaiting() const
{
    QList<QPair<int, QString>> waiting;
    QMutexLocker lock(&m_mutex);
    for (const AlarmEventHandleInfo_t &info : qAsConst(m_records)) {
        if (!info.bPicLoaded && !info.strPicPath.isEmpty())
            waiting.append(qMakePair(info.iEventId, info.strPicPath));
    }
    return waiting;
}

bool AlarmEventRecordList::TakeThumbnail(int eventId, const QString &path, const QPixmap &thumbnail)
{
    bool taken = false;
    QMutexLocker lock(&m_mutex);
    for (AlarmEventHandleInfo_t &info : m_records) {
        if (info.iEventId == eventId && !info.bPicLoaded && info.strPicPath == path) {
            info.pixPicture = thumbnail;
            info.bPicLoaded = true;
            taken = true;
        }
    }
    return taken;
}

void AlarmEventRecordList::SetChecked(int eventId, bool checked)
{
    QMutexLocker lock(&m_mutex);
    for (AlarmEventHandleInfo_t &listed : m_records) {
        if (listed.iEventId == eventId) {
            listed.bChecked = checked;
            return;
        }
    }
}

void AlarmEventRecordList::SetAllChecked(bool checked)
{
    QMutexLocker lock(&m_mutex);
    for (AlarmEventHandleInfo_t &info : m_records) {
        if (!checked || info.iHandleState == kHandleStateUnhandled)
            info.bChecked = checked;
    }
}

} // namespace VarnelUI
