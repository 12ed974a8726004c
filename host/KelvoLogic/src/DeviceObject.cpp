#include "DeviceObject.h"

namespace KelvoLogic {

ChannelObject::~ChannelObject() = default;

int ChannelObject::Release()
{
    m_counter.ChannelReleased();
    return 0;
}

DeviceObject::DeviceObject(DeviceSpec spec, AccessCounter &counter)
    : m_spec(std::move(spec))
    , m_counter(counter)
{
    for (size_t i = 0; i < m_spec.channels.size(); ++i)
        m_channels.push_back(std::make_unique<ChannelObject>(m_counter));
}

DeviceObject::~DeviceObject() = default;

const ChannelSpec *DeviceObject::ChannelByNumber(int channelNo) const
{
    for (const ChannelSpec &channel : m_spec.channels) {
        if (channel.number == channelNo)
            return &channel;
    }
    return nullptr;
}

int DeviceObject::GetType()
{
    return m_spec.type;
}

int DeviceObject::BeginAccess()
{
    m_counter.BeginAccess();
    return 0;
}

IChannelObject *DeviceObject::GetChannel(int unitType, int channelNo)
{
    for (size_t i = 0; i < m_spec.channels.size(); ++i) {
        const ChannelSpec &channel = m_spec.channels[i];
        if (channel.unitType == unitType && channel.number == channelNo) {
            m_counter.ChannelLent();
            return m_channels[i].get();
        }
    }
    return nullptr;
}

int DeviceObject::EndAccess()
{
    m_counter.EndAccess();
    return 0;
}

int DeviceObject::GetStreamCountB()
{
    return m_spec.streamCountB;
}

int DeviceObject::GetStreamCount()
{
    return m_spec.streamCount;
}

} // namespace KelvoLogic
