#include "StatisticsRig.h"

#include <AlarmDayClock.h>
#include <AlarmQuery.h>
#include <ModuleFixture.h>
#include <QAlarmEventListsView.h>

#include <SystemCommon/AlarmEventDBManager.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kDevices = 5;
constexpr int kChannels = 4;
const int kTypes[] = {302, 303, 5};
constexpr qint64 kFirstDevice = 7000000001;

qint64 deviceIdOf(int device)
{
    return kFirstDevice + device;
}

qint64 channelIdOf(int device, int channel)
{
    return deviceIdOf(device) * 100 + channel + 1;
}

QByteArray fixture()
{
    QJsonArray devices, schemes;
    for (int device = 0; device < kDevices; ++device) {
        QJsonArray channels;
        for (int channel = 0; channel < kChannels; ++channel) {
            channels.append(QJsonObject{{"id", channelIdOf(device, channel)},
                                        {"number", channel + 1},
                                        {"name", QStringLiteral("Camera %1").arg(channel + 1)}});
            schemes.append(QJsonObject{{"deviceId", deviceIdOf(device)},
                                       {"channelId", channelIdOf(device, channel)},
                                       {"alarmTypes", QJsonArray{kTypes[0], kTypes[1], kTypes[2]}}});
        }
        devices.append(QJsonObject{{"id", deviceIdOf(device)},
                                   {"type", 3},
                                   {"name", QStringLiteral("NVR %1").arg(device + 1)},
                                   {"channels", channels}});
    }
    return QJsonDocument(QJsonObject{{"devices", devices}, {"alarmSchemes", schemes}}).toJson();
}

} // namespace

StatisticsRig::StatisticsRig(int events)
    : m_host(new VarnelTest::ModuleFixture(fixture()))
{
    const VarnelUI::AlarmDayClock::Day today = VarnelUI::AlarmDayClock::Today();
    const AlarmEventHandleInfo_t model = VarnelTest::MakeAlarmEvent(deviceIdOf(0), 1, 302,
                                                                    today.start);
    QVector<AlarmEventHandleInfo_t> batch;
    for (int i = 0; i < events; ++i) {
        const int source = i % (kDevices * kChannels);
        AlarmEventHandleInfo_t event = model;
        event.strSourceId = QStringLiteral("%1$1$0$%2")
                                .arg(deviceIdOf(source / kChannels))
                                .arg(source % kChannels + 1);
        event.iAlarmType = kTypes[(i / 20) % 3];
        event.tAlarmTime = today.start + i % 86000;
        event.iHandleState = i % 3 == 0 ? 2 : 16;
        batch.append(event);
        if (batch.size() == 20000 || i + 1 == events) {
            m_host->Store(batch);
            batch.clear();
        }
    }
    m_list.reset(new VarnelUI::QAlarmEventListsView);
    QObject::connect(m_list.get(), &VarnelUI::QAlarmEventListsView::SignalAlarmNumberChanged,
                     [this](const QMap<int, QPair<int, int>> &counts) {
                         m_total = 0;
                         for (const QPair<int, int> &pair : counts)
                             m_total += pair.first + pair.second;
                     });
}

StatisticsRig::~StatisticsRig() = default;

double StatisticsRig::QueryAlarmStatistic()
{
    QElapsedTimer clock;
    clock.start();
    m_list->QueryAlarmStatistic(false);
    return clock.nsecsElapsed() / 1e9;
}

double StatisticsRig::GroupedCount()
{
    AlarmQueryCondition cond;
    VarnelUI::AlarmQuery::SetDayWindow(cond, VarnelUI::AlarmDayClock::CurrentDate());
    QMap<int, QPair<int, int>> counts;
    QElapsedTimer clock;
    clock.start();
    m_host->Database().QueryAlarmHandleInfo(cond, counts);
    return clock.nsecsElapsed() / 1e9;
}
