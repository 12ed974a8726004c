/*
 * Sets up host services and the global module table for classes tested without the plug-in. The
 * constructor applies the optional JSON, registers the resource managers and then fills the table;
 * the destructor undoes the table and the fixed clock. Failures in setup or Store() end the
 * program through qFatal.
 */
#include "ModuleFixture.h"

#include "AlarmEventBuilder.h"

#include <AlarmDayClock.h>
#include <ModuleTable.h>

#include <SystemCommon/AlarmEventDBManager.h>

#include <QFile>
#include <QTemporaryDir>

namespace VarnelTest {

ModuleFixture::ModuleFixture(const QByteArray &fixtureJson)
{
    if (!fixtureJson.isEmpty()) {
        // Configure takes a path, so the JSON passes through a file that lives only until this
        // block ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fixture.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixtureJson) != fixtureJson.size())
            qFatal("cannot write the host fixture");
        // Flushes the buffered bytes before Configure reads the file by its path.
        file.close();
        VarnelHost::StandinModulesSetup setup;
        setup.fixturePath = path;
        QString error;
        if (!m_services.Modules().Configure(setup, &error))
            qFatal("%s", qPrintable(error));
    }
    for (TqPluginAPI::IAbstractResourceManager *manager : m_services.ResourceManagers())
        m_context.AddResourceManager(manager);
    VarnelUI::FillModuleTable(&m_context, &VarnelUI::ModuleTable::Global());
}

ModuleFixture::~ModuleFixture()
{
    // Members are destroyed after this body, so the table is emptied while the context and
    // services still exist.
    VarnelUI::FillModuleTable(nullptr, &VarnelUI::ModuleTable::Global());
    FixClock(QDateTime());
}

AlarmEventDBManager &ModuleFixture::Database()
{
    return m_services.Modules().Database();
}

void ModuleFixture::Store(QVector<AlarmEventHandleInfo_t> &events)
{
    if (Database().InsertAlarmEvents(events) != 0)
        qFatal("the host database refused the events");
}

void ModuleFixture::FixClock(const QDateTime &moment)
{
    VarnelUI::AlarmDayClock::SetFixedDateTime(moment);
}

AlarmEventHandleInfo_t MakeAlarmEvent(int64_t deviceId, int channelNo, int alarmType,
                                      int64_t alarmTime, int handleState)
{
    // HostTimeText() stays behind Time(), whose seconds it formats.
    return AlarmEventBuilder(alarmType)
        .Channel(deviceId, channelNo)
        .Time(alarmTime)
        .HostTimeText()
        .HandleState(handleState)
        .HandleInfo();
}

} // namespace VarnelTest
