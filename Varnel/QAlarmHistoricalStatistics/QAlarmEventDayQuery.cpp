/*
 * Turns the enabled alarm schemes into database conditions for today and runs them one source at a
 * time. GetAllDeviceAndAlarmType groups the alarm types by source text, GetCurDayConditions
 * filters them and lets SetSourceCondition add device and channel, and GetCurDayAlarmList queries
 * each condition and joins the events. The methods are const and build their results in locals or
 * in the caller's arguments.
 */
#include "QAlarmEventDayQuery.h"

#include "AlarmDayClock.h"
#include "AlarmQuery.h"
#include "ModuleTable.h"
#include "QAlarmEventDataManage.h"

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/QCommon.h>

#include <QList>
#include <QMap>

#include <limits>

namespace VarnelUI {

QAlarmEventDayQuery::QAlarmEventDayQuery(QAlarmEventDataManage *dataManage)
    : m_dataManage(dataManage)
    , m_schemeManager(AlarmSchemeManager::Instance())
{
}

QAlarmEventDayQuery::~QAlarmEventDayQuery() = default;

void QAlarmEventDayQuery::GetAllDevice(AlarmQueryCondition &cond) const
{
    auto *deviceManager = ModuleTable::DeviceManager(); // borrowed from the host
    if (!deviceManager)
        return;
    std::vector<int64_t> ids;
    deviceManager->GetAllDeviceIds(ids);
    AlarmQuery::SetDeviceList(cond, ids);
}

void QAlarmEventDayQuery::GetAllDeviceAndAlarmType(SourceTypes &out) const
{
    if (!m_schemeManager)
        return;
    QMap<AlarmSchemeKey, AlarmSchemeRecord> schemes;
    m_schemeManager->QueryAllAlarmScheme(schemes);
    for (auto it = schemes.cbegin(); it != schemes.cend(); ++it) {
        // A source whose schemes are all disabled gets no entry. The map sorts by source text,
        // which fixes the order of the conditions and of the events.
        if (it.value().bEnable)
            out[it.key().strSourceKey.toStdString()].push_back(it.key().iAlarmType);
    }
}

void QAlarmEventDayQuery::GetCurDayAlarmList(AlarmQueryCondition &cond,
                                             std::vector<AlarmEventHandleInfo_t> &out, int iType,
                                             int eDealType) const
{
    // Gives the caller today's window even when no source matches and the loop below never runs.
    AlarmQuery::SetDayWindow(cond, AlarmDayClock::CurrentDate());
    for (const AlarmQueryCondition &source : GetCurDayConditions(iType)) {
        cond = source;
        // Without a data manager the loop still goes on, so cond ends as the last source's
        // condition though nothing was queried.
        if (!m_dataManage)
            continue;
        QList<AlarmEventHandleInfo_t> events;
        m_dataManage->QueryAlarmCurDayDate(cond, eDealType, events);
        out.insert(out.end(), events.cbegin(), events.cend());
    }
}

QVector<AlarmQueryCondition> QAlarmEventDayQuery::GetCurDayConditions(int iType) const
{
    // One condition is reused for all sources: the window is set once, while devices, channel and
    // types are overwritten before each append.
    AlarmQueryCondition cond;
    AlarmQuery::SetDayWindow(cond, AlarmDayClock::CurrentDate());
    SourceTypes sources;
    GetAllDeviceAndAlarmType(sources);
    QVector<AlarmQueryCondition> conditions;
    for (const auto &source : sources) {
        std::vector<int> types;
        for (const int type : source.second) {
            // With iType 5, a source with types 3 and 5 keeps only 5, and a source with only 3
            // ends up empty and is skipped.
            if (iType == -1 || type == iType)
                types.push_back(type);
        }
        // An empty type list would ask the database for every type of the source.
        if (types.empty() || !SetSourceCondition(source.first, cond))
            continue;
        cond.strAlarmTypes = AlarmQuery::NumberList(types);
        conditions.append(cond);
    }
    return conditions;
}

bool QAlarmEventDayQuery::SetSourceCondition(const std::string &source, AlarmQueryCondition &cond)
{
    int64_t deviceId = -1;
    int64_t channelId = -1;
    QCommon::GetDevIdAndChannelId(source.c_str(), deviceId, channelId);

    int channel = -1;
    KelvoLogic::ChannelInfo info;
    auto *deviceManager = ModuleTable::DeviceManager(); // borrowed from the host
    // The device manager's answer comes first, because a channel id and a channel number can
    // differ; the id stands in only when the lookup fails.
    if (deviceManager && deviceManager->GetChannelInfo(channelId, info) == 0) {
        channel = info.iChannelNo;
    } else if (channelId >= std::numeric_limits<int>::min()
               && channelId <= std::numeric_limits<int>::max()) {
        channel = static_cast<int>(channelId);
    } else {
        return false;
    }
    cond.strDevices = AlarmQuery::NumberList(std::vector<int64_t>{deviceId});
    cond.iChannel = channel;
    return true;
}

} // namespace VarnelUI
