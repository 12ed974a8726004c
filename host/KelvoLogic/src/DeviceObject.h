#pragma once
#include "AccessCounter.h"
#include "DeviceFixture.h"

#include <KelvoLogic/IChannelObject.h>
#include <KelvoLogic/IDeviceObject.h>

#include <memory>
#include <vector>

namespace KelvoLogic {

// A channel as the device object lends it out: it only counts its release.
class ChannelObject : public IChannelObject
{
public:
    explicit ChannelObject(AccessCounter &counter)
        : m_counter(counter)
    {
    }
    ~ChannelObject() override;
    int Release() override;

private:
    AccessCounter &m_counter; // the manager's; outlives every device object
};

// One device's fixed description. Immutable once made, so any thread may call it without a
// lock; its online state lives in the manager.
class DeviceObject : public IDeviceObject
{
public:
    DeviceObject(DeviceSpec spec, AccessCounter &counter);
    ~DeviceObject() override;

    const DeviceSpec &Spec() const { return m_spec; }
    // The channel with that number, the first listed when two unit types share it; or null.
    const ChannelSpec *ChannelByNumber(int channelNo) const;

    int GetType() override;
    int BeginAccess() override;
    IChannelObject *GetChannel(int unitType, int channelNo) override;
    int EndAccess() override;
    int GetStreamCountB() override;
    int GetStreamCount() override;

private:
    const DeviceSpec m_spec;
    AccessCounter &m_counter;
    std::vector<std::unique_ptr<ChannelObject>> m_channels; // one per m_spec.channels entry
};

} // namespace KelvoLogic
