/*
 * Decides whether an alarm event is listed by testing its device first and then its type; failing
 * either rejects it. Both choices are kept as sets, which the setters replace as a whole.
 */
#include "AlarmEventFilter.h"

#include "AlarmTypeCodes.h"

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/QCommon.h>

namespace VarnelUI {

namespace {

bool isDoorEvent(int alarmType)
{
    // Both tests must hold: a door type that the scheme does not assign to the access-control
    // module is matched by its exact pair.
    return AlarmType::IsDoor(alarmType) && AlarmSchemeCommon::IsTypeBelongACSModule(alarmType);
}

} // namespace

void AlarmEventFilter::SetCheckedTypes(const std::vector<QVariant> &checkedData)
{
    m_types.clear();
    for (const QVariant &data : checkedData)
        m_types.insert(ItemDataToInt(data));
}

bool AlarmEventFilter::Matches(const AlarmEvent &event) const
{
    if (!MatchesDevice(event))
        return false;
    return m_types.contains(kAllTypes) || m_types.contains(event.iAlarmType);
}

bool AlarmEventFilter::MatchesDevice(const AlarmEvent &event) const
{
    if (m_devices.isEmpty())
        return true;
    const QPair<int64_t, int> source = QCommon::GetDevInfo(event.strSourceId);
    if (!isDoorEvent(event.iAlarmType))
        return m_devices.contains(source);
    // Channel numbers are ignored here: with (7, 1) chosen, a door event from (7, 3) passes.
    for (const auto &device : m_devices) {
        if (device.first == source.first)
            return true;
    }
    return false;
}

int AlarmEventFilter::ItemDataToInt(const QVariant &data)
{
    if (data.type() == QVariant::Int)
        return data.toInt();
    bool ok = false;
    const int value = data.toInt(&ok);
    return ok ? value : 0;
}

} // namespace VarnelUI
