#include "SnapshotRetention.h"

#include <SystemCommon/AlarmEventDBManager.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace VarnelHost {
namespace SnapshotRetention {

namespace {

const QString kDayFormat = QStringLiteral("yyyyMMdd");

bool dayHasEvents(AlarmEventDBManager &database, const QDate &day)
{
    AlarmQueryCondition cond;
    cond.tStart = day.startOfDay().toSecsSinceEpoch();
    cond.tEnd = day.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
    int count = 0;
    // A database that cannot answer keeps the day: nothing is removed on a guess.
    return database.QueryAlarmDateNum(cond, -1, count, -1) != 0 || count > 0;
}

} // namespace

Result Prune(const QString &folder, AlarmEventDBManager &database, int64_t capBytes,
             const QDate &today)
{
    Result result;
    QFileInfoList kept;
    const QDir root(folder);
    const QStringList days = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : days) {
        const QDate day = QDate::fromString(name, kDayFormat);
        if (!day.isValid())
            continue; // not one of ours
        QDir dayFolder(root.filePath(name));
        const QFileInfoList files = dayFolder.entryInfoList(QDir::Files, QDir::Name);
        if (day != today && !dayHasEvents(database, day)) {
            result.removedFiles += files.size();
            dayFolder.removeRecursively();
            continue;
        }
        kept += files;
    }
    // Day folders by name, snapshots by their time of day: oldest first.
    for (const QFileInfo &file : qAsConst(kept))
        result.keptBytes += file.size();
    for (const QFileInfo &file : qAsConst(kept)) {
        if (result.keptBytes <= capBytes)
            break;
        if (QFile::remove(file.filePath())) {
            result.keptBytes -= file.size();
            ++result.removedFiles;
        }
    }
    return result;
}

} // namespace SnapshotRetention
} // namespace VarnelHost
