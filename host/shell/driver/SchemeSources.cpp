/*
 * Joins the alarm schemes with the device manager: a scheme's key yields a channel id, the id a
 * channel record, and the record its device. A scheme for which one of these steps fails is left
 * out without a report, so the result can be shorter than the scheme list. AlarmTypesOf works on
 * that result alone.
 */
#include "SchemeSources.h"

#include <support/SourceId.h>

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/AlarmSchemeManager.h>

#include <QMap>

#include <algorithm>

namespace SourceId = StandinSupport::SourceId;

namespace VarnelHost {

namespace {

// The channel id of a scheme key.
bool channelIdOf(const QString &schemeKey, int64_t &channelId)
{
    const SourceId::Parts parts = SourceId::Parse(schemeKey.toUtf8());
    // Without a channel part the output keeps its old value. By the key format, 7$1$0$12 gives
    // channel 12.
    if (!parts.channel)
        return false;
    channelId = *parts.channel;
    return true;
}

} // namespace

QVector<SchemeSource> SchemeSources(AlarmSchemeManager &schemes, KelvoLogic::IDeviceManager &devices)
{
    QMap<AlarmSchemeKey, AlarmSchemeRecord> all;
    schemes.QueryAllAlarmScheme(all);
    QVector<SchemeSource> sources;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        SchemeSource source;
        KelvoLogic::ChannelInfo channel;
        KelvoLogic::DeviceInfo device;
        // The order matters: the test stops at the first failure, and the device lookup needs the
        // id that the channel lookup has just filled in.
        if (!channelIdOf(it.key().strSourceKey, source.channelId)
            || devices.GetChannelInfo(source.channelId, channel) != 0
            || devices.GetDeviceInfo(channel.iDeviceId, device) != 0)
            continue;
        source.deviceId = channel.iDeviceId;
        source.channelNo = channel.iChannelNo;
        source.unitType = channel.iUnitType;
        source.alarmType = it.key().iAlarmType;
        source.schemeKey = it.key().strSourceKey;
        source.deviceName = QString::fromStdString(device.Name());
        source.channelName = QString::fromStdString(channel.Name());
        sources.append(source);
    }
    return sources;
}

QVector<int> AlarmTypesOf(const QVector<SchemeSource> &sources)
{
    QVector<int> types;
    for (const SchemeSource &source : sources) {
        // Types 5, 2, 5 are collected as 5, 2 and leave sorted as 2, 5.
        if (!types.contains(source.alarmType))
            types.append(source.alarmType);
    }
    std::sort(types.begin(), types.end());
    return types;
}

} // namespace VarnelHost
