#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QPair>
#include <QSet>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace VarnelUI {

// Which alarm events the list shows: those of a checked alarm type ("All" checked passes every
// type; nothing checked passes nothing) that come from a chosen device, where an empty device
// choice stands for every device. A chosen device or channel is the pair (device id, channel
// number) that the device selector reports; an event passes when its source id names exactly
// such a pair, except an access-control event of type 24 or 25, whose door is no channel of
// the selector: it passes for any pair of its device. A plain value; GUI thread only.
class AlarmEventFilter
{
public:
    using DeviceSet = QSet<QPair<int64_t, int>>;

    static constexpr int kAllTypes = -1; // the data of the type box's "All" item

    void SetDevices(const DeviceSet &devices) { m_devices = devices; }
    const DeviceSet &Devices() const { return m_devices; }

    // The data of the type box's checked items, "All" included.
    void SetCheckedTypes(const std::vector<QVariant> &checkedData);
    const QSet<int> &Types() const { return m_types; }

    bool Matches(const AlarmEvent &event) const;

    // A type box item's data as an alarm type: an int as it is, anything else converted, 0 when
    // it does not convert.
    static int ItemDataToInt(const QVariant &data);

private:
    bool MatchesDevice(const AlarmEvent &event) const;

    DeviceSet m_devices;
    QSet<int> m_types;
};

} // namespace VarnelUI
