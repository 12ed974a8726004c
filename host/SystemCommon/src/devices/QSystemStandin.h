#pragma once
#include <SystemCommon/QSystem.h>

namespace SystemCommon::Standin {

// The stand-in host's controls of its system settings.
class SYSTEMCOMMON_EXPORT QSystemStandin
{
public:
    // Names the data folder and loads "system.ini" from it: settings the file lacks, and all
    // of them when there is no file, take their defaults. An empty folder forgets the file and
    // restores the defaults.
    static void SetDataFolder(const QString &folder);
    static QString SettingsFilePath();

    static void SetSkinName(const QString &skin);
    static void SetIVSShowEnabled(bool enabled);
    static void SetLocalRecordPath(const QString &path);
    static void SetSnapshotPath(const QString &path);
    static void SetSnapshotFormat(QSystem::SnapshotFormat format);
};

} // namespace SystemCommon::Standin
