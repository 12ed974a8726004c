/*
 * Raises alarm events on the GUI thread and leaves painting, recording and pruning to a small
 * thread pool. RaiseOne and RaiseBurst pick from the online sources and call Raise, which takes a
 * picture path, builds the event, starts its files and delivers it, and may schedule a
 * disappearance. Atomic counters limit the snapshots and recordings under way: the GUI thread
 * takes a place and the pool task gives it back. The random generator is used on the GUI thread
 * only, so it needs no lock.
 */
#include "AlarmSource.h"

#include "AlarmEventFactory.h"
#include "StandinModules.h"
#include "SampleRecording.h"
#include "SnapshotPainter.h"
#include "SnapshotRetention.h"

#include <localrecord/LocalRecordModule.h>

#include <SystemCommon/AlarmSchemeCommon.h>

#include <QDateTime>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace VarnelHost {

namespace {

constexpr double kMaxRate = 1000;
constexpr int kLateSnapshotPercent = 30;
constexpr int kDisappearPercent = 25;
constexpr int kRecordingPercent = 30;
constexpr int kUnitVideo = 1;
constexpr int kUnitPlatformVideo = 6;
constexpr int kMaxPendingRecordings = 16;
constexpr int kPruneIntervalMs = 60000;

// Takes one of the limit's places; false when none is free.
bool takePlace(std::atomic<int> &pending, int limit)
{
    // A failed exchange loads the current count into taken, so the limit is tested again before
    // each try. With limit 16, a count of 15 becomes 16 and the next caller gets false. Whoever
    // takes a place must count it down again.
    int taken = pending.load();
    do {
        if (taken >= limit)
            return false;
    } while (!pending.compare_exchange_weak(taken, taken + 1));
    return true;
}

} // namespace

AlarmSource::AlarmSource(StandinModules &modules, const QString &snapshotFolder,
                         const AlarmSourceTiming &timing, quint32 randomSeed, QObject *parent)
    : QObject(parent)
    , m_modules(modules)
    , m_snapshotFolder(snapshotFolder)
    , m_timing(timing)
    , m_random(randomSeed)
{
    // Snapshots, recordings and pruning share these two threads, so a long task of one kind can
    // delay the others.
    m_painters.setMaxThreadCount(2);
    connect(&m_rateTimer, &QTimer::timeout, this, [this] { RaiseOne(); });
    connect(&m_pruneTimer, &QTimer::timeout, this, &AlarmSource::StartPrune);
    m_pruneTimer.start(kPruneIntervalMs);
    StartPrune();
}

AlarmSource::~AlarmSource()
{
    m_rateTimer.stop();
    m_pruneTimer.stop();
    // The timers of late snapshots will not fire once the source is gone, so their pictures are
    // started here.
    for (auto it = m_lateSnapshots.cbegin(); it != m_lateSnapshots.cend(); ++it)
        StartSnapshotWrite(it.key(), it.value());
    m_lateSnapshots.clear();
    // The tasks use this object, so they must end while its members are still alive.
    m_painters.waitForDone();
}

void AlarmSource::SetRate(double eventsPerSecond)
{
    // Written as a negation so that NaN stops the timer as well as 0 and negative rates.
    if (!(eventsPerSecond > 0)) {
        m_rateTimer.stop();
        return;
    }
    const double rate = std::min(eventsPerSecond, kMaxRate);
    // The interval is in whole milliseconds: 300 a second gives 3 ms, 0.5 a second 2000 ms.
    // Without the cap, 3000 a second would round to 0.
    m_rateTimer.start(static_cast<int>(std::lround(1000.0 / rate)));
}

bool AlarmSource::RaiseOne(int alarmType)
{
    const QVector<SchemeSource> sources = OnlineSources(alarmType);
    if (sources.isEmpty())
        return false;
    Raise(sources.at(m_random.bounded(sources.size())));
    return true;
}

int AlarmSource::RaiseBurst(int count)
{
    // Read once for the whole burst, so its events all draw from the devices online at the start.
    const QVector<SchemeSource> sources = OnlineSources(-1);
    if (sources.isEmpty())
        return 0;
    for (int i = 0; i < count; ++i)
        Raise(sources.at(m_random.bounded(sources.size())));
    return std::max(count, 0);
}

QVector<int> AlarmSource::AlarmTypes() const
{
    return AlarmTypesOf(SchemeSources(m_modules.AlarmSchemes(), m_modules.Devices()));
}

QVector<SchemeSource> AlarmSource::OnlineSources(int alarmType) const
{
    QVector<SchemeSource> sources = SchemeSources(m_modules.AlarmSchemes(), m_modules.Devices());
    KelvoLogic::DeviceManager &devices = m_modules.Devices();
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [&](const SchemeSource &source) {
                                     return (alarmType != -1 && source.alarmType != alarmType)
                                            || !devices.IsDeviceOnline(source.deviceId);
                                 }),
                  sources.end());
    return sources;
}

void AlarmSource::Raise(const SchemeSource &source)
{
    // The path is settled first because the event must name it, and the scene in turn takes its
    // time text from the event. The picture may still be unwritten when listeners get the event.
    const QString picture = TakeSnapshotPath();
    const AlarmEvent_t event = AlarmEventFactory::Occurrence(source,
                                                             QDateTime::currentSecsSinceEpoch(),
                                                             picture, m_random);
    WriteSnapshot(picture, source, event);
    MaybeWriteRecording(source, event);
    Deliver(event);
    if (static_cast<int>(m_random.bounded(100)) >= kDisappearPercent)
        return;
    // With the default timing this gives 2000 to 9999 ms. The minimum of 1 keeps the bound
    // positive when both limits are equal or reversed.
    const int after = m_timing.disappearMinMs
                      + static_cast<int>(m_random.bounded(
                          std::max(1, m_timing.disappearMaxMs - m_timing.disappearMinMs)));
    // source and event are copied, as the references may not outlive this call.
    QTimer::singleShot(after, this, [this, source, event] {
        const QString picture = TakeSnapshotPath();
        const AlarmEvent_t gone
            = AlarmEventFactory::Disappearance(event, QDateTime::currentSecsSinceEpoch(), picture,
                                               m_random);
        WriteSnapshot(picture, source, gone);
        Deliver(gone);
    });
}

void AlarmSource::Deliver(const AlarmEvent_t &event)
{
    if (AlarmEventFactory::IsAccessControl(event.iAlarmType))
        m_modules.AlarmEvents().RaiseACSAlarmEvent(event);
    else
        m_modules.AlarmEvents().RaiseAlarmEvent(event);
}

void AlarmSource::StartPrune()
{
    // exchange returns the old value, so a prune still queued or running makes this call do
    // nothing; the task clears the flag when it is done.
    if (m_pruning.exchange(true))
        return;
    AlarmEventDBManager *database = &m_modules.Database();
    m_painters.start([this, database, folder = m_snapshotFolder, cap = m_timing.snapshotCapBytes,
                      today = QDate::currentDate()] {
        SnapshotRetention::Prune(folder, *database, cap, today);
        m_pruning = false;
    });
}

QString AlarmSource::TakeSnapshotPath()
{
    // A path that is returned holds a place, given back only in StartSnapshotWrite, so each must
    // be passed on to WriteSnapshot.
    if (!takePlace(m_pendingSnapshots, m_timing.maxPendingSnapshots))
        return QString();
    return NextSnapshotPath();
}

QString AlarmSource::NextSnapshotPath()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The serial keeps apart events of the same millisecond, as in a burst: two of them may end in
    // 140709123-8.jpg and 140709123-9.jpg.
    return QDir(m_snapshotFolder)
        .filePath(QStringLiteral("%1/%2-%3.jpg")
                      .arg(now.toString(QStringLiteral("yyyyMMdd")),
                           now.toString(QStringLiteral("hhmmsszzz")))
                      .arg(++m_serial));
}

// Devices send some pictures after the alarm itself.
void AlarmSource::WriteSnapshot(const QString &path, const SchemeSource &source,
                                const AlarmEvent_t &event)
{
    if (path.isEmpty())
        return;
    SnapshotScene scene;
    scene.cameraName = source.deviceName + QStringLiteral(" / ") + source.channelName;
    scene.timeText = event.strTimeText;
    scene.alarmName = AlarmSchemeCommon::GetAlarmNameByType(event.iAlarmType, false, 0);
    scene.alarmType = event.iAlarmType;
    scene.sourceHash = qHash(source.schemeKey);
    if (static_cast<int>(m_random.bounded(100)) >= kLateSnapshotPercent) {
        StartSnapshotWrite(path, scene);
        return;
    }
    // A late snapshot keeps its place while it waits, so it counts towards the limit.
    m_lateSnapshots.insert(path, scene);
    QTimer::singleShot(static_cast<int>(m_random.bounded(std::max(1, m_timing.lateSnapshotMaxMs))),
                       this, [this, path] {
                           const auto late = m_lateSnapshots.constFind(path);
                           if (late == m_lateSnapshots.cend())
                               return;
                           StartSnapshotWrite(path, late.value());
                           m_lateSnapshots.erase(late);
                       });
}

void AlarmSource::StartSnapshotWrite(const QString &path, const SnapshotScene &scene)
{
    m_painters.start([this, path, scene] {
        // Qualified because the member function of the same name hides the free one.
        VarnelHost::WriteSnapshot(path, scene);
        --m_pendingSnapshots;
    });
}

// The recording runs from two seconds before the alarm; nothing is kept without a record folder.
void AlarmSource::MaybeWriteRecording(const SchemeSource &source, const AlarmEvent_t &event)
{
    if (source.unitType != kUnitVideo && source.unitType != kUnitPlatformVideo)
        return;
    if (static_cast<int>(m_random.bounded(100)) >= kRecordingPercent)
        return;
    const qint64 startMs = event.tAlarmTime * 1000 - 2000;
    const QString path
        = Rkm::Standin::LocalRecordModule::RecordingPath(m_modules.LocalRecords().RecordFolder(),
                                                         source.deviceName, source.deviceId,
                                                         source.channelNo, startMs);
    // The place is taken last, so that an empty path does not use one up.
    if (path.isEmpty() || !takePlace(m_pendingRecordings, kMaxPendingRecordings))
        return;
    const std::string cameraId = event.strSourceId.toStdString();
    m_painters.start([this, path, cameraId, startMs] {
        SampleRecording::Write(path, cameraId, startMs);
        --m_pendingRecordings;
    });
}

} // namespace VarnelHost
