#pragma once
#include "SchemeSources.h"
#include "SnapshotPainter.h"

#include <SystemCommon/AlarmEventDef.h>

#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <cstdint>

namespace VarnelHost {

class StandinModules;

// How long the devices of the alarm source take for what follows an alarm.
struct AlarmSourceTiming
{
    int lateSnapshotMaxMs = 3000; // a late snapshot is written up to this long after its event
    int disappearMinMs = 2000;    // a disappearance follows its occurrence after this long
    int disappearMaxMs = 10000;   // ... at most
    // Snapshots taken on and not yet written; a busy camera sends none beyond these.
    int maxPendingSnapshots = 512;
    // How much of the snapshot folder is kept, beside the days the database holds.
    int64_t snapshotCapBytes = int64_t(256) << 20;
};

// The shell's alarm source: raises alarm events as the host's devices would, over the online
// devices' channels that have alarm schemes, with the schemes' alarm types. Some occurrences
// are followed by their disappearance a few seconds later; access-control events carry the
// host's marks both ways. Each event gets a snapshot JPEG below the snapshot folder, drawn and
// written on a thread of the source's own, some of them a moment after the event; while the
// painters are behind by the timing's limit, an event comes without a picture (an empty path)
// rather than queued, as a busy camera would send it, and the same holds for recordings. The
// snapshot folder keeps only the days the database holds and at most the timing's cap (the
// oldest snapshots go), checked at the start and then every minute. Each event
// is raised through the host's alarm event manager, which stores it and then hands it to the
// listeners on its own thread. GUI thread only.
class AlarmSource : public QObject
{
    Q_OBJECT

public:
    // The modules are borrowed and outlive the source.
    AlarmSource(StandinModules &modules, const QString &snapshotFolder,
                const AlarmSourceTiming &timing = AlarmSourceTiming(),
                quint32 randomSeed = QRandomGenerator::global()->generate(),
                QObject *parent = nullptr);
    // Stops, writes the late snapshots that raised events name, and waits for the snapshots
    // being written; events still due (and their snapshots) are dropped.
    ~AlarmSource() override;

    // Events per second (at most 1000); 0 raises none.
    void SetRate(double eventsPerSecond);
    // One occurrence of the type (of any type for -1) from a random source; false when no
    // online source has the type.
    bool RaiseOne(int alarmType = -1);
    // That many occurrences at once from random sources; returns how many were raised.
    int RaiseBurst(int count);
    // The alarm types that the schemes configure, ascending.
    QVector<int> AlarmTypes() const;

private:
    QVector<SchemeSource> OnlineSources(int alarmType) const;
    void Raise(const SchemeSource &source);
    void Deliver(const AlarmEvent_t &event);
    QString NextSnapshotPath();
    // Prunes the snapshot folder on a painter thread, unless a prune is still running.
    void StartPrune();
    // A path for the next snapshot, or none when the painters are too far behind.
    QString TakeSnapshotPath();
    void WriteSnapshot(const QString &path, const SchemeSource &source, const AlarmEvent_t &event);
    // Paints and writes the snapshot on a painter thread.
    void StartSnapshotWrite(const QString &path, const SnapshotScene &scene);
    // Some occurrences of a camera get a few seconds of local recording around their time.
    void MaybeWriteRecording(const SchemeSource &source, const AlarmEvent_t &event);

    StandinModules &m_modules;
    const QString m_snapshotFolder;
    const AlarmSourceTiming m_timing;
    QRandomGenerator m_random;
    quint64 m_serial = 0;
    QTimer m_rateTimer;
    QTimer m_pruneTimer;
    // Late snapshots by path: their events are out already, so each is written, at the latest
    // when the source ends.
    QHash<QString, SnapshotScene> m_lateSnapshots;
    std::atomic<bool> m_pruning{false};
    std::atomic<int> m_pendingSnapshots{0};  // taken on, not yet written; painters count down
    std::atomic<int> m_pendingRecordings{0}; // the same for recordings
    QThreadPool m_painters;                  // last: waited for before the rest goes
};

} // namespace VarnelHost
