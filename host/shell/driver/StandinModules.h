#pragma once
#include <alarmevents/AlarmEventManagerStandin.h>
#include <alarmschemes/AlarmSchemeManagerStandin.h>
#include <DeviceManager.h>
#include <stream/RealStreamComponent.h>
#include <localrecord/LocalRecordModule.h>
#include <userdata/UserDataManagerStandin.h>

#include <QSharedPointer>
#include <QString>

#include <memory>

class AlarmEventDBManager;
class AlarmEventStatusManager;

namespace VarnelHost {

// What the shell keeps and loads beyond the built-in set-up.
struct StandinModulesSetup
{
    // The folder of the alarm database, the host settings, the log and the snapshots (made when
    // missing); empty: nothing is kept on disk and the database lives in memory.
    QString dataFolder;
    // A JSON file with "devices", "alarmSchemes", "doorLinks" and "bindings" (those of a new data
    // folder; without them the first four cameras); empty: the built-in ones.
    QString fixturePath;
    // The host settings' skin name; empty leaves it as the settings have it.
    QString skinName;
    // When the database holds nothing before today: this many days (0 to 366) before today get a
    // history of handled and unhandled events over the configured schemes.
    int seedHistoryDays = 0;
};

// The stand-in host's modules: the device manager, the real-stream component over it, the
// user-data manager with its door links and window bindings (kept in the data folder),
// the local-record module (finding recordings below the host settings' record folder while a
// data folder is kept),
// the alarm scheme manager, and the alarm event manager with its database and display-status
// managers. Construction sets them up with
// the built-in devices and schemes over a database in memory and makes them the host's (the
// device lookups of the common library, AlarmEventManager::Instance() and
// AlarmSchemeManager::Instance()); destruction takes them back and frees them. The schemes the
// host starts with (built in, or a fixture's through Configure) are no change to them: the
// scheme manager's change flag stays clear until they are edited. One at a time per process,
// destroyed before the application object. GUI thread only.
class StandinModules
{
public:
    StandinModules();
    ~StandinModules();

    StandinModules(const StandinModules &) = delete;
    StandinModules &operator=(const StandinModules &) = delete;

    // Loads the fixture, opens the data folder and seeds the history. On false the error names
    // the file and the problem, and the host is not fit to run (what was loaded stays).
    bool Configure(const StandinModulesSetup &setup, QString *error);

    KelvoLogic::DeviceManager &Devices() { return *m_devices; }
    Rkm::Standin::RealStreamComponent &Streams() { return *m_streams; }
    KelvoModel::Standin::UserDataManager &UserData() { return m_userData; }
    Rkm::Standin::LocalRecordModule &LocalRecords() { return m_localRecords; }
    SystemCommon::Standin::AlarmSchemeManagerStandin &AlarmSchemes() { return *m_schemes; }
    SystemCommon::Standin::AlarmEventManagerStandin &AlarmEvents() { return *m_events; }
    AlarmEventDBManager &Database() { return *m_database; }
    AlarmEventStatusManager &DisplayStatus() { return *m_status; }
    // Empty while nothing is kept on disk.
    QString DataFolder() const { return m_dataFolder; }

private:
    bool OpenDataFolder(const QString &folder, QString *error);
    void SeedHistory(int days);

    std::unique_ptr<KelvoLogic::DeviceManager> m_devices;
    // Before the streams: their thread, which writes the recordings, ends first.
    Rkm::Standin::LocalRecordModule m_localRecords;
    std::unique_ptr<Rkm::Standin::RealStreamComponent> m_streams; // after m_devices: it asks them
    KelvoModel::Standin::UserDataManager m_userData;
    QSharedPointer<SystemCommon::Standin::AlarmSchemeManagerStandin> m_schemes;
    AlarmEventDBManager *m_database;   // owned by m_events
    AlarmEventStatusManager *m_status; // owned by m_events
    QSharedPointer<SystemCommon::Standin::AlarmEventManagerStandin> m_events;
    QString m_dataFolder;
};

} // namespace VarnelHost
