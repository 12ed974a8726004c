#include <SystemCommon/QSystem.h>

#include "devices/QSystemStandin.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

using SystemCommon::Standin::QSystemStandin;

namespace {

const char kSkinKey[] = "Client/Skin";
const char kIvsKey[] = "Client/ShowIVS";
const char kRecordPathKey[] = "Client/LocalRecordPath";
const char kSnapshotKey[] = "Client/SnapshotFormat";
const char kSnapshotPathKey[] = "Client/SnapshotPath";
const char kSplitKey[] = "Varnel/SplitCount";

struct Settings
{
    QString skin = QStringLiteral("White");
    bool showIvs = false;
    QString recordPath;
    QString snapshotPath;
    QSystem::SnapshotFormat snapshotFormat = QSystem::SnapshotJpeg;
    int splitCount = 4;
};

// A folder in the data folder, or in the working folder while none is named.
QString defaultFolder(const QString &dataFolder, const char *name)
{
    const QString base = dataFolder.isEmpty() ? QDir::currentPath() : dataFolder;
    return base + QLatin1Char('/') + QLatin1String(name);
}

Settings defaultSettings(const QString &dataFolder)
{
    Settings settings;
    settings.recordPath = defaultFolder(dataFolder, "LocalRecord");
    settings.snapshotPath = defaultFolder(dataFolder, "Snapshot");
    return settings;
}

QSystem::SnapshotFormat toSnapshotFormat(int value)
{
    return value == QSystem::SnapshotBmp ? QSystem::SnapshotBmp : QSystem::SnapshotJpeg;
}

} // namespace

struct QSystem::Private
{
    mutable QMutex mutex; // guards everything below
    QString filePath;     // empty: no data folder named
    Settings settings;
};

QSystem *QSystem::GetInstance()
{
    static QSystem instance;
    return &instance;
}

QSystem::QSystem()
    : d(new Private)
{
    d->settings = defaultSettings(QString());
}

QSystem::~QSystem() = default;

QString QSystem::GetSkinName() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.skin;
}

bool QSystem::IsIVSShowEnabled() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.showIvs;
}

QString QSystem::GetLocalRecordPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.recordPath;
}

QString QSystem::GetSnapshotPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.snapshotPath;
}

QSystem::SnapshotFormat QSystem::GetSnapshotFormat() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.snapshotFormat;
}

int QSystem::GetVarnelSplitCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->settings.splitCount;
}

void QSystem::SetVarnelSplitCount(int count)
{
    QMutexLocker lock(&d->mutex);
    d->settings.splitCount = count;
}

bool QSystem::WriteVarnelConfig()
{
    QMutexLocker lock(&d->mutex);
    if (d->filePath.isEmpty())
        return false;
    QSettings file(d->filePath, QSettings::IniFormat);
    file.setValue(kSkinKey, d->settings.skin);
    file.setValue(kIvsKey, d->settings.showIvs);
    file.setValue(kRecordPathKey, d->settings.recordPath);
    file.setValue(kSnapshotPathKey, d->settings.snapshotPath);
    file.setValue(kSnapshotKey, static_cast<int>(d->settings.snapshotFormat));
    file.setValue(kSplitKey, d->settings.splitCount);
    file.sync();
    return file.status() == QSettings::NoError;
}

void QSystemStandin::SetDataFolder(const QString &folder)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    Settings loaded = defaultSettings(folder);
    const QString filePath = folder.isEmpty() ? QString() : folder + QStringLiteral("/system.ini");
    if (!filePath.isEmpty()) {
        const QSettings file(filePath, QSettings::IniFormat);
        loaded.skin = file.value(kSkinKey, loaded.skin).toString();
        loaded.showIvs = file.value(kIvsKey, loaded.showIvs).toBool();
        loaded.recordPath = file.value(kRecordPathKey, loaded.recordPath).toString();
        loaded.snapshotPath = file.value(kSnapshotPathKey, loaded.snapshotPath).toString();
        loaded.snapshotFormat = toSnapshotFormat(file.value(kSnapshotKey, 0).toInt());
        loaded.splitCount = file.value(kSplitKey, loaded.splitCount).toInt();
    }
    QMutexLocker lock(&d.mutex);
    d.filePath = filePath;
    d.settings = loaded;
}

QString QSystemStandin::SettingsFilePath()
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    return d.filePath;
}

void QSystemStandin::SetSkinName(const QString &skin)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    d.settings.skin = skin;
}

void QSystemStandin::SetIVSShowEnabled(bool enabled)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    d.settings.showIvs = enabled;
}

void QSystemStandin::SetLocalRecordPath(const QString &path)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    d.settings.recordPath = path;
}

void QSystemStandin::SetSnapshotPath(const QString &path)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    d.settings.snapshotPath = path;
}

void QSystemStandin::SetSnapshotFormat(QSystem::SnapshotFormat format)
{
    QSystem::Private &d = *QSystem::GetInstance()->d;
    QMutexLocker lock(&d.mutex);
    d.settings.snapshotFormat = format;
}
