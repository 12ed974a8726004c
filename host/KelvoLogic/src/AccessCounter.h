#pragma once
#include <atomic>
#include <cstdint>

namespace KelvoLogic {

// What the device manager has lent out and what came back, summed over every device.
struct AccessCounts
{
    int64_t deviceObjects = 0; // non-null results of GetDeviceObject
    int64_t beginAccess = 0;
    int64_t endAccess = 0;
    int64_t channelObjects = 0; // non-null results of IDeviceObject::GetChannel
    int64_t channelReleases = 0;

    int64_t DevicesNotGivenBack() const { return deviceObjects - endAccess; }
    int64_t ChannelsNotGivenBack() const { return channelObjects - channelReleases; }
};

// Counts lending and giving back. Safe to use from any thread.
class AccessCounter
{
public:
    void DeviceLent() { ++m_deviceObjects; }
    void BeginAccess() { ++m_beginAccess; }
    void EndAccess() { ++m_endAccess; }
    void ChannelLent() { ++m_channelObjects; }
    void ChannelReleased() { ++m_channelReleases; }

    AccessCounts Counts() const
    {
        return {m_deviceObjects.load(), m_beginAccess.load(), m_endAccess.load(),
                m_channelObjects.load(), m_channelReleases.load()};
    }

private:
    std::atomic<int64_t> m_deviceObjects{0};
    std::atomic<int64_t> m_beginAccess{0};
    std::atomic<int64_t> m_endAccess{0};
    std::atomic<int64_t> m_channelObjects{0};
    std::atomic<int64_t> m_channelReleases{0};
};

} // namespace KelvoLogic
