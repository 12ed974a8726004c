#pragma once
#include "AccessCounter.h"
#include "DeviceFixture.h"

#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IKelvoLogicObserver.h>

#include <support/DeliveryThread.h>
#include <support/ListenerSet.h>

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace KelvoLogic {

class DeviceObject;

// One call of IDeviceManager::ChannelAlarmControl, as the manager received it.
struct ChannelAlarmCall
{
    int64_t deviceId = 0;
    int channelNo = 0;
    int alarmIndex = 0;
    int operation = 0;
    bool enable = false;
};

// The stand-in device registry. Every operation is safe from any thread at once: one mutex
// guards the registry for the length of one operation and is never held while an observer
// runs. Observers hear from the manager's own delivery thread. Device objects that were lent
// out stay valid until the manager is destroyed, also after their device was deleted or the
// fixture replaced, so that a late EndAccess is still counted rather than a crash.
class DeviceManager : public IDeviceManager
{
public:
    // Starts empty.
    DeviceManager();
    ~DeviceManager() override;

    // Host side. Replaces every device by the fixture's; on failure nothing changes and error
    // names the file and the problem. No observer hears of a load.
    bool LoadFixture(const QString &path, QString *error = nullptr);
    bool LoadDefaultFixture(QString *error = nullptr);
    // Sets a device's online state; when it changes, observers get kLogicMsgDeviceOnlineChanged.
    // False for an unknown device.
    bool SetDeviceOnline(int64_t deviceId, bool online);
    // Deletes a device and answers with kLogicMsgDeviceDeleted, result 0. An unknown device
    // is answered too, with result -1, and false is returned.
    bool DeleteDevice(int64_t deviceId);
    // Waits until every message triggered so far has been delivered; false on timeout.
    bool WaitForNotifications(int timeoutMs = 5000);
    AccessCounts GetAccessCounts() const { return m_counter.Counts(); }
    std::vector<ChannelAlarmCall> ChannelAlarmCalls() const;

    int AddObserver(IKelvoLogicObserver *observer) override;
    int RemoveObserver(IKelvoLogicObserver *observer) override;
    int ChannelAlarmControl(int64_t deviceId, int channelNo, int alarmIndex, int operation,
                            bool enable) override;
    int GetDeviceInfo(int64_t deviceId, DeviceInfo &info) override;
    IDeviceObject *GetDeviceObject(int64_t deviceId) override;
    int GetDeviceType(int64_t deviceId) override;
    bool IsDeviceOnline(int64_t deviceId) override;
    int GetChannelCount(int64_t deviceId, int unitType) override;
    int GetChannelState(int64_t deviceId, int channelNo) override;
    int GetAllDeviceIds(std::vector<int64_t> &ids) override;
    int GetChannelInfo(int64_t channelId, ChannelInfo &info) override;

private:
    struct Device
    {
        int64_t id = 0;
        DeviceObject *object = nullptr; // owned by m_objects
        int type = 0;                   // the object's, kept beside it for the lookups by type
        bool online = false;
    };
    struct ChannelKey
    {
        int64_t id = 0; // the channel's
        int64_t deviceId = 0;
        size_t index = 0; // in the device's channel list
    };

    bool Apply(const std::optional<std::vector<DeviceSpec>> &devices);
    // Hands the message to every observer on the delivery thread, one callback at a time; an
    // observer removed while the message makes its round is skipped from then on.
    void Deliver(bool response, const LogicMessage &message);
    // m_mutex held; null for an unknown id.
    const Device *FindDevice(int64_t deviceId) const;
    Device *FindDevice(int64_t deviceId);
    const ChannelKey *FindChannel(int64_t channelId) const;

    AccessCounter m_counter; // first: device objects refer to it
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<DeviceObject>> m_objects; // every object ever made
    // In ascending id order, found by binary search: a site's tree asks for every device and
    // channel several times over, mostly in id order, and one compact array stays in the cache
    // where a node per entry does not.
    std::vector<Device> m_devices;
    std::vector<ChannelKey> m_channels;
    std::vector<ChannelAlarmCall> m_alarmCalls;
    StandinSupport::ListenerSet<IKelvoLogicObserver> m_observers; // borrowed
    // Last: its thread stops before the rest goes; messages not yet delivered are dropped.
    StandinSupport::DeliveryThread m_delivery{StandinSupport::DeliveryThread::AtEnd::DropQueued};
};

} // namespace KelvoLogic
