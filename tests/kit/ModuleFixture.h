#pragma once
#include <StandinHost.h>
#include <ResourceManagerList.h>

#include <SystemCommon/AlarmEventDef.h>

#include <QByteArray>
#include <QDateTime>
#include <QVector>

#include <cstdint>

class AlarmEventDBManager;

namespace VarnelTest {

// The stand-in host behind module classes that a test builds itself, without the plug-in: the
// host services (devices, alarm schemes, alarm events over a database in memory, the operator)
// handed to the module's resource-manager list, and the module table filled from them.
// Destruction empties the module table and gives the module's clock back to the real one.
// One at a time; GUI thread only.
class ModuleFixture
{
public:
    // fixtureJson: "devices" and "alarmSchemes" as the host's fixture file reads them; empty
    // keeps the built-in ones.
    explicit ModuleFixture(const QByteArray &fixtureJson = QByteArray());
    ~ModuleFixture();

    ModuleFixture(const ModuleFixture &) = delete;
    ModuleFixture &operator=(const ModuleFixture &) = delete;

    VarnelHost::StandinHost &Services() { return m_services; }
    VarnelUI::ResourceManagerList &Context() { return m_context; }
    AlarmEventDBManager &Database();

    // Stores the events as the host would have raised them; their ids are written back.
    void Store(QVector<AlarmEventHandleInfo_t> &events);

    // Every later "now" of the module is this moment.
    static void FixClock(const QDateTime &moment);

private:
    VarnelHost::StandinHost m_services;
    VarnelUI::ResourceManagerList m_context;
};

// An event of the channel number of a device, as the host raises it: source id
// "<device>$1$0$<channel>", the same source key, occurring.
AlarmEventHandleInfo_t MakeAlarmEvent(int64_t deviceId, int channelNo, int alarmType,
                                      int64_t alarmTime, int handleState = 16);

} // namespace VarnelTest
