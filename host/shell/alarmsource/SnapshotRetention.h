#pragma once
#include <QDate>
#include <QString>

#include <cstdint>

class AlarmEventDBManager;

namespace VarnelHost {

// Keeps the shell's snapshot folder ("<folder>/yyyyMMdd/<snapshot>.jpg") to what is worth
// keeping: a day folder of a day the alarm database holds no event of goes (today's never
// does); then, while the snapshots take more than the cap, the oldest of them go. Any thread:
// it touches only files and the database, which takes calls from any thread.
namespace SnapshotRetention {

struct Result
{
    int removedFiles = 0;
    int64_t keptBytes = 0;
};

Result Prune(const QString &folder, AlarmEventDBManager &database, int64_t capBytes,
             const QDate &today);

} // namespace SnapshotRetention
} // namespace VarnelHost
