#include <SystemCommon/AlarmSchemeManager.h>

#include "devices/HostDevices.h"
#include <support/SourceId.h>
#include "devices/HostInstance.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

namespace SourceId = StandinSupport::SourceId;

namespace {

HostInstance<AlarmSchemeManager> &instanceSlot()
{
    static HostInstance<AlarmSchemeManager> slot;
    return slot;
}

// Whether the scheme key names the channel: its last field is a channel id of the device, or,
// when the host does not know that channel id, the channel number itself.
bool keyNamesChannel(const QString &sourceKey, int64_t deviceId, int channelNo)
{
    int64_t keyDevice = 0;
    int64_t keyChannel = 0;
    if (!SourceId::DeviceAndChannel(sourceKey.toUtf8(), keyDevice, keyChannel)
        || keyDevice != deviceId)
        return false;
    int number = 0;
    if (HostDevices::ChannelNumber(deviceId, keyChannel, number))
        return number == channelNo;
    return keyChannel == channelNo;
}

} // namespace

struct AlarmSchemeManager::Private
{
    mutable QMutex mutex; // guards everything below
    QMap<AlarmSchemeKey, AlarmSchemeRecord> schemes;
    bool changed = false;
};

QSharedPointer<AlarmSchemeManager> AlarmSchemeManager::Instance()
{
    return instanceSlot().Get();
}

void AlarmSchemeManager::SetInstance(const QSharedPointer<AlarmSchemeManager> &manager)
{
    instanceSlot().Set(manager);
}

AlarmSchemeManager::AlarmSchemeManager()
    : d(new Private)
{
}

AlarmSchemeManager::~AlarmSchemeManager() = default;

int AlarmSchemeManager::QueryAllAlarmScheme(QMap<AlarmSchemeKey, AlarmSchemeRecord> &schemes)
{
    QMutexLocker lock(&d->mutex);
    schemes = d->schemes;
    return 0;
}

int AlarmSchemeManager::QueryAlarmLink(const AlarmEvent_t &event, SchemeLinkQuery &query)
{
    int64_t deviceId = 0;
    int channelNo = 0;
    if (!SourceId::DeviceAndChannelNo(event.strSourceId.toUtf8(), deviceId, channelNo))
        return -1;

    // The device manager is asked outside the lock.
    QVector<QPair<QString, AlarmSchemeRecord>> candidates;
    {
        QMutexLocker lock(&d->mutex);
        for (auto it = d->schemes.cbegin(); it != d->schemes.cend(); ++it) {
            if (it.key().iAlarmType == event.iAlarmType)
                candidates.append(qMakePair(it.key().strSourceKey, it.value()));
        }
    }
    for (const auto &candidate : candidates) {
        if (!keyNamesChannel(candidate.first, deviceId, channelNo))
            continue;
        query = candidate.second.bEnable ? candidate.second.link : SchemeLinkQuery();
        return 0;
    }
    return -1;
}

int AlarmSchemeManager::IsSchemeChanged(bool &changed) const
{
    QMutexLocker lock(&d->mutex);
    changed = d->changed;
    return 0;
}

int AlarmSchemeManager::SetSchemeChanged(bool changed)
{
    QMutexLocker lock(&d->mutex);
    d->changed = changed;
    return 0;
}

void AlarmSchemeManager::EditSchemes(
    const std::function<void(QMap<AlarmSchemeKey, AlarmSchemeRecord> &)> &edit)
{
    QMutexLocker lock(&d->mutex);
    edit(d->schemes);
    d->changed = true;
}
