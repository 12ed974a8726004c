#include "DeviceManager.h"

#include "DeviceObject.h"

#include <algorithm>

// Lock order: m_mutex, then the dispatcher's own lock (messages are posted under m_mutex so
// that they go out in the order the changes were made). The dispatcher never takes m_mutex.

namespace KelvoLogic {

namespace {

// Fixture names are at most kNameSize - 1 bytes; the bound keeps the field terminated anyway.
void copyName(char (&field)[kNameSize], const std::string &name)
{
    tql::VkStr::strncpy_x(field, kNameSize, name.data(), name.size());
}

// A channel shows its own state only while its device is online.
int channelState(bool deviceOnline, const ChannelSpec &channel)
{
    return deviceOnline ? channel.state : kChannelStateOffline;
}

} // namespace

DeviceManager::DeviceManager() = default;

DeviceManager::~DeviceManager() = default;

bool DeviceManager::LoadFixture(const QString &path, QString *error)
{
    return Apply(Standin::DeviceFixture::ReadFile(path, error));
}

bool DeviceManager::LoadDefaultFixture(QString *error)
{
    return Apply(Standin::DeviceFixture::Parse(Standin::DeviceFixture::DefaultJson(),
                                               QStringLiteral("built-in devices"), error));
}

bool DeviceManager::Apply(const std::optional<std::vector<DeviceSpec>> &devices)
{
    if (!devices)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.clear();
    m_channels.clear();
    for (const DeviceSpec &spec : *devices) {
        m_objects.push_back(std::make_unique<DeviceObject>(spec, m_counter));
        DeviceObject *object = m_objects.back().get();
        m_devices[spec.id] = Device{object, spec.online};
        for (size_t i = 0; i < spec.channels.size(); ++i)
            m_channels[spec.channels[i].id] = ChannelKey{spec.id, i};
    }
    return true;
}

bool DeviceManager::SetDeviceOnline(int64_t deviceId, bool online)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    if (found == m_devices.end())
        return false;
    if (found->second.online != online) {
        found->second.online = online;
        LogicMessage message;
        message.iMsgType = kLogicMsgDeviceOnlineChanged;
        message.iDeviceId = deviceId;
        message.bOnline = online;
        Deliver(false, message);
    }
    return true;
}

bool DeviceManager::DeleteDevice(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_devices.find(deviceId);
    const bool known = found != m_devices.end();
    if (known) {
        for (const ChannelSpec &channel : found->second.object->Spec().channels)
            m_channels.erase(channel.id);
        m_devices.erase(found);
    }
    LogicMessage message;
    message.iMsgType = kLogicMsgDeviceDeleted;
    message.iResult = known ? 0 : -1;
    message.iDeviceId = deviceId;
    Deliver(true, message);
    return known;
}

bool DeviceManager::WaitForNotifications(int timeoutMs)
{
    return m_delivery.Flush(timeoutMs);
}

void DeviceManager::Deliver(bool response, const LogicMessage &message)
{
    m_delivery.Post([this, response, message] {
        m_observers.ForEach([&](IKelvoLogicObserver *observer) {
            if (m_delivery.Stopping())
                return;
            if (response)
                observer->OnLogicResponse(message);
            else
                observer->OnLogicNotify(message);
        });
    });
}

std::vector<ChannelAlarmCall> DeviceManager::ChannelAlarmCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alarmCalls;
}

int DeviceManager::AddObserver(IKelvoLogicObserver *observer)
{
    return m_observers.Add(observer);
}

int DeviceManager::RemoveObserver(IKelvoLogicObserver *observer)
{
    return m_observers.Remove(observer);
}

int DeviceManager::ChannelAlarmControl(int64_t deviceId, int channelNo, int alarmIndex,
                                       int operation, bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindDevice(deviceId))
        return -1;
    m_alarmCalls.push_back({deviceId, channelNo, alarmIndex, operation, enable});
    return 0;
}

int DeviceManager::GetDeviceInfo(int64_t deviceId, DeviceInfo &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    if (!device)
        return -1;
    const DeviceSpec &spec = device->object->Spec();
    info = DeviceInfo();
    info.iDeviceId = spec.id;
    info.iDeviceType = spec.type;
    info.iChannelCount = static_cast<int32_t>(spec.channels.size());
    info.bOnline = device->online;
    copyName(info.szName, spec.name);
    return 0;
}

IDeviceObject *DeviceManager::GetDeviceObject(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    if (!device)
        return nullptr;
    m_counter.DeviceLent();
    return device->object;
}

int DeviceManager::GetDeviceType(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    return device ? device->object->Spec().type : 0;
}

bool DeviceManager::IsDeviceOnline(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    return device && device->online;
}

int DeviceManager::GetChannelCount(int64_t deviceId, int unitType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    if (!device)
        return 0;
    const std::vector<ChannelSpec> &channels = device->object->Spec().channels;
    return static_cast<int>(
        std::count_if(channels.begin(), channels.end(),
                      [unitType](const ChannelSpec &c) { return c.unitType == unitType; }));
}

int DeviceManager::GetChannelState(int64_t deviceId, int channelNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Device *device = FindDevice(deviceId);
    const ChannelSpec *channel = device ? device->object->ChannelByNumber(channelNo) : nullptr;
    if (!channel)
        return kChannelStateUnknown;
    return channelState(device->online, *channel);
}

int DeviceManager::GetAllDeviceIds(std::vector<int64_t> &ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ids.clear();
    for (const auto &entry : m_devices)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return static_cast<int>(ids.size());
}

int DeviceManager::GetChannelInfo(int64_t channelId, ChannelInfo &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_channels.find(channelId);
    if (found == m_channels.end())
        return -1;
    const Device *device = FindDevice(found->second.deviceId);
    const ChannelSpec &channel = device->object->Spec().channels[found->second.index];
    info = ChannelInfo();
    info.iChannelId = channel.id;
    info.iDeviceId = found->second.deviceId;
    info.iChannelNo = channel.number;
    info.iUnitType = channel.unitType;
    info.iState = channelState(device->online, channel);
    info.iStreamCount = channel.streamCount;
    copyName(info.szName, channel.name);
    return 0;
}

const DeviceManager::Device *DeviceManager::FindDevice(int64_t deviceId) const
{
    const auto found = m_devices.find(deviceId);
    return found == m_devices.end() ? nullptr : &found->second;
}

} // namespace KelvoLogic
