#include "DeviceManager.h"

#include "DeviceObject.h"

#include <algorithm>
#include <type_traits>

// Lock order: m_mutex, then the dispatcher's own lock (messages are posted under m_mutex so
// that they go out in the order the changes were made). The dispatcher never takes m_mutex.

namespace KelvoLogic {

namespace {

// Fixture names are at most kNameSize - 1 bytes; the bound keeps the field terminated anyway.
void copyName(char (&field)[kNameSize], const std::string &name)
{
    tql::VkStr::strncpy_x(field, kNameSize, name.data(), name.size());
}

// The entry with that id in entries sorted by id (each id once), or null. Sites number their
// devices and channels in steps, so the place the id would have if the ids were evenly spread
// is tried first; the binary search is left for the ids that are not.
template <typename Entries>
auto findById(Entries &entries, int64_t id) -> decltype(entries.data())
{
    using Entry = typename std::remove_reference_t<Entries>::value_type;
    if (entries.empty() || id < entries.front().id || id > entries.back().id)
        return nullptr;
    const double span = double(entries.back().id) - double(entries.front().id);
    if (span > 0) {
        const double share = (double(id) - double(entries.front().id)) / span;
        const size_t guess = std::min(entries.size() - 1,
                                      static_cast<size_t>(share * double(entries.size() - 1) + 0.5));
        if (entries[guess].id == id)
            return &entries[guess];
    }
    const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                        [](const Entry &entry, int64_t key) {
                                            return entry.id < key;
                                        });
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

template <typename Entry>
bool byId(const Entry &left, const Entry &right)
{
    return left.id < right.id;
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
        m_devices.push_back(Device{spec.id, m_objects.back().get(), spec.type, spec.online});
        for (size_t i = 0; i < spec.channels.size(); ++i)
            m_channels.push_back(ChannelKey{spec.channels[i].id, spec.id, i});
    }
    // The fixture lists every id once.
    std::sort(m_devices.begin(), m_devices.end(), byId<Device>);
    std::sort(m_channels.begin(), m_channels.end(), byId<ChannelKey>);
    return true;
}

bool DeviceManager::SetDeviceOnline(int64_t deviceId, bool online)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device *device = FindDevice(deviceId);
    if (!device)
        return false;
    if (device->online != online) {
        device->online = online;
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
    const Device *device = FindDevice(deviceId);
    const bool known = device != nullptr;
    if (known) {
        m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                        [deviceId](const ChannelKey &channel) {
                                            return channel.deviceId == deviceId;
                                        }),
                         m_channels.end());
        m_devices.erase(m_devices.begin() + (device - m_devices.data()));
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
    return device ? device->type : 0;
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
    for (const Device &device : m_devices)
        ids.push_back(device.id);
    return static_cast<int>(ids.size());
}

int DeviceManager::GetChannelInfo(int64_t channelId, ChannelInfo &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const ChannelKey *key = FindChannel(channelId);
    if (!key)
        return -1;
    const Device *device = FindDevice(key->deviceId);
    const ChannelSpec &channel = device->object->Spec().channels[key->index];
    info = ChannelInfo();
    info.iChannelId = channel.id;
    info.iDeviceId = key->deviceId;
    info.iChannelNo = channel.number;
    info.iUnitType = channel.unitType;
    info.iState = channelState(device->online, channel);
    info.iStreamCount = channel.streamCount;
    copyName(info.szName, channel.name);
    return 0;
}

const DeviceManager::Device *DeviceManager::FindDevice(int64_t deviceId) const
{
    return findById(m_devices, deviceId);
}

DeviceManager::Device *DeviceManager::FindDevice(int64_t deviceId)
{
    return findById(m_devices, deviceId);
}

const DeviceManager::ChannelKey *DeviceManager::FindChannel(int64_t channelId) const
{
    return findById(m_channels, channelId);
}

} // namespace KelvoLogic
