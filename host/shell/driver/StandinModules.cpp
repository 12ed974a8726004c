/*
 * Builds the host's modules, makes them the process-wide ones and takes them back at the end. The
 * constructor already leaves a working host with built-in data and a database in memory; Configure
 * then replaces parts of it, step by step. The order of those steps counts: the history is seeded
 * last, into the database that the data folder has opened and over the schemes that the fixture
 * has loaded.
 */
#include "StandinModules.h"

#include "SchemeSources.h"

#include <alarmdb/AlarmHistorySeeder.h>
#include <devices/QCommonStandin.h>
#include <devices/QSystemStandin.h>
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/QSystem.h>
#include <libtql/VkPrintLog.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <limits>

using SystemCommon::Standin::AlarmEventManagerStandin;
using SystemCommon::Standin::AlarmHistorySeeder;
using SystemCommon::Standin::AlarmSchemeManagerStandin;
using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;

namespace VarnelHost {

namespace {

// Names inside the data folder: under other names, the alarms and bindings of earlier runs would
// no longer be found.
const char kDatabaseFile[] = "alarm_events.sqlite";
const char kBindingsFile[] = "varnel_bindings.json";
constexpr quint32 kHistorySeed = 1; // the same history on every machine

// Answers false in every case, so callers can return it directly; a null error means that no
// message is wanted.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// Members are initialised in the order of their declaration, so the database and status managers
// exist when m_events takes them over. It owns them from then on, and nothing here may delete
// them.
StandinModules::StandinModules()
    : m_devices(new KelvoLogic::DeviceManager)
    , m_streams(new Rkm::Standin::RealStreamComponent(m_devices.get()))
    , m_schemes(QSharedPointer<AlarmSchemeManagerStandin>::create())
    , m_database(new AlarmEventDBManager)
    , m_status(new AlarmEventStatusManager)
    , m_events(QSharedPointer<AlarmEventManagerStandin>::create(m_database, m_status))
{
    QString error;
    // The chain stops at the first failure, so error holds that one's text. No caller could go on
    // without the built-in data, hence qFatal, which ends the process.
    if (!m_devices->LoadDefaultFixture(&error) || !m_schemes->LoadDefaultFixture(&error)
        || !m_userData.LoadDefaultFixture(&error))
        qFatal("the stand-in host's built-in fixture does not load: %s", qPrintable(error));
    m_schemes->SetSchemeChanged(false); // the schemes the host starts with
    if (!m_database->OpenInMemory())
        qFatal("the stand-in host's alarm database does not open in memory");
    // Made global last, once the modules are filled.
    QCommonStandin::SetDeviceManager(m_devices.get());
    AlarmSchemeManagerStandin::Install(m_schemes);
    AlarmEventManagerStandin::Install(m_events);
}

// The managers go while nobody holds them any more: the plug-in has been released by now.
StandinModules::~StandinModules()
{
    // Taken back in reverse order while the members still exist, so that no global is left
    // pointing at a destroyed module.
    AlarmEventManagerStandin::Install(nullptr);
    AlarmSchemeManagerStandin::Install(nullptr);
    QCommonStandin::SetDeviceManager(nullptr);
    // Set only by OpenDataFolder, so a host that kept nothing on disk has no folders to reset.
    if (!m_dataFolder.isEmpty()) {
        QSystemStandin::SetDataFolder(QString());
        tql::VkPrintLog::instance().SetLogFolder(std::string());
    }
}

bool StandinModules::Configure(const StandinModulesSetup &setup, QString *error)
{
    // The three loaders read the same file, each for its own part, and the first failure ends the
    // chain.
    if (!setup.fixturePath.isEmpty()
        && (!m_devices->LoadFixture(setup.fixturePath, error)
            || !m_schemes->LoadFixture(setup.fixturePath, error)
            || !m_userData.LoadFixture(setup.fixturePath, error)))
        return false;
    if (!setup.fixturePath.isEmpty())
        m_schemes->SetSchemeChanged(false); // still the host's start: the plug-in has read nothing
    // Comes after the fixture, whose bindings are the ones a new data folder starts with.
    if (!setup.dataFolder.isEmpty() && !OpenDataFolder(setup.dataFolder, error))
        return false;
    if (!setup.skinName.isEmpty())
        QSystemStandin::SetSkinName(setup.skinName);
    if (setup.seedHistoryDays > 0)
        SeedHistory(setup.seedHistoryDays);
    return true;
}

bool StandinModules::OpenDataFolder(const QString &folder, QString *error)
{
    const QDir dir(folder);
    // This also succeeds when the folder is already there.
    if (!QDir().mkpath(dir.absolutePath()))
        return fail(error, dir.absolutePath() + QStringLiteral(": the data folder cannot be made"));
    const QString databasePath = dir.absoluteFilePath(QLatin1String(kDatabaseFile));
    if (!m_database->Open(databasePath))
        return fail(error, databasePath + QStringLiteral(": the alarm database cannot be opened"));
    // A malformed bindings file is set aside and reported; the host runs on with new bindings.
    QString bindingsProblem;
    if (!m_userData.OpenStore(dir.absoluteFilePath(QLatin1String(kBindingsFile)), &bindingsProblem))
        qWarning("%s", qPrintable(bindingsProblem));
    // Recorded only after the database has opened.
    m_dataFolder = dir.absolutePath();
    QSystemStandin::SetDataFolder(m_dataFolder);
    // Must follow SetDataFolder, because the record path comes from the host settings, which live
    // in that folder.
    m_localRecords.SetRecordFolder(QSystem::GetInstance()->GetLocalRecordPath());
    tql::VkPrintLog::instance().SetLogFolder(QFile::encodeName(m_dataFolder).toStdString());
    return true;
}

// A second run with the same option must not double the history.
void StandinModules::SeedHistory(int days)
{
    AlarmQueryCondition before;
    before.tStart = std::numeric_limits<int64_t>::min();
    // The last second of yesterday in local time: if today began at second 86400, the range would
    // end at 86399. Events of today therefore do not stop the seeding.
    before.tEnd = QDate::currentDate().startOfDay().toSecsSinceEpoch() - 1;
    int stored = 0;
    // A failed query counts like a filled database: nothing is seeded when it is unclear what is
    // there.
    if (m_database->QueryAlarmDateNum(before, -1, stored, -1) != 0 || stored > 0)
        return;

    const QVector<SchemeSource> sources = SchemeSources(*m_schemes, *m_devices);
    QVector<AlarmHistorySeeder::Source> channels;
    for (const SchemeSource &source : sources) {
        const AlarmHistorySeeder::Source channel(source.deviceId, source.channelNo);
        // Sources come one per alarm type, so a channel with three types appears three times there
        // but must be listed once here. The types go to the seeder as a list of their own.
        if (!channels.contains(channel))
            channels.append(channel);
    }
    const int seeded = AlarmHistorySeeder::Seed(*m_database, days, channels, AlarmTypesOf(sources),
                                                kHistorySeed);
    tql::VkPrintLog::instance().Log(__FILE__, __LINE__, "VarnelHost::StandinModules::SeedHistory",
                                    "", tql::VK_LOG_INFO, "%d events seeded over %d days", seeded,
                                    days);
}

} // namespace VarnelHost
