#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QSharedPointer>
#include <QVector>

#include <map>
#include <string>
#include <vector>

class AlarmSchemeManager;

namespace VarnelUI {

class QAlarmEventDataManage;

// Today's-event queries over the configured alarm sources, without any widget or lock: any
// thread may run them, a thread-pool job as well, and one object may serve two threads at once.
// Nothing is reported: a missing host object or a failed query contributes nothing.
//
// A configured alarm source is the source text of an alarm scheme, "<device id>$1$0$<channel
// id>", with the alarm types whose scheme is enabled. Its condition names the device (64-bit
// id) and the channel number that the host's device manager gives for the channel id (the
// channel id itself when the manager does not know it).
class QAlarmEventDayQuery
{
public:
    using SourceTypes = std::map<std::string, std::vector<int>>;

    // The data manager is borrowed and must outlive this object.
    explicit QAlarmEventDayQuery(QAlarmEventDataManage *dataManage);
    ~QAlarmEventDayQuery();

    // The ids of every device of the host into cond.strDevices; without devices (or without a
    // device manager) the field stays as it was.
    void GetAllDevice(AlarmQueryCondition &cond) const;

    // Appends, for every configured source, the types of its enabled schemes behind those that
    // out already holds for it.
    void GetAllDeviceAndAlarmType(SourceTypes &out) const;

    // Appends today's events in the deal type of every configured source, source after source
    // in the order of their texts, each source's in the database's order. iType -1 takes every
    // type of a source; any other value only that type, and a source without it is not
    // queried. cond keeps the last query's window, devices, channel and types.
    void GetCurDayAlarmList(AlarmQueryCondition &cond, std::vector<AlarmEventHandleInfo_t> &out,
                            int iType, int eDealType) const;

    // The conditions of GetCurDayAlarmList, one per configured source that it queries, in the
    // same order.
    QVector<AlarmQueryCondition> GetCurDayConditions(int iType) const;

    // The device list and channel of one source into cond (devices "(id)"; a source text that
    // does not split gives device -1 and channel -1). False, with cond unchanged, when the
    // channel can be named by no channel number: an unknown channel id beyond the int range.
    static bool SetSourceCondition(const std::string &source, AlarmQueryCondition &cond);

private:
    QAlarmEventDataManage *const m_dataManage;
    const QSharedPointer<AlarmSchemeManager> m_schemeManager;
};

} // namespace VarnelUI
