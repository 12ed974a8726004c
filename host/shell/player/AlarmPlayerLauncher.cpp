/*
 * Shows one alarm of the history in the record player and returns when the player is closed. Run
 * picks the alarm, RecordingFor finds its recording or writes a sample of test pictures around the
 * alarm time, and the player is given the file's path. Samples lie in a temporary folder that the
 * launcher owns, so they outlast the player and are removed with the launcher. The module table
 * has to be filled before the player is made and cleared only after it is deleted.
 */
#include "AlarmPlayerLauncher.h"

#include "StandinHost.h"

#include <ModuleTable.h>
#include <QAlarmEventPlayer.h>
#include <ResourceManagerList.h>

#include <recordfile/RecordFile.h>
#include <stream/TestPatternFrame.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/QCommon.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <limits>

namespace VarnelHost {

namespace {

// The sample runs from 5 seconds before the alarm to 15 seconds after it, which makes 20 * 25 =
// 500 frames.
constexpr int kSampleBeforeSec = 5;
constexpr int kSampleSeconds = 20;
constexpr int kSampleFrameRate = 25;
const QSize kSampleSize(640, 360);

bool writeSample(const QString &path, const QString &cameraId, qint64 startMs, QString *error)
{
    Rkm::Standin::RecordFileWriter writer;
    if (!writer.Open(path, kSampleSize, kSampleFrameRate, error))
        return false;
    const std::string camera = cameraId.toStdString();
    const int frames = kSampleSeconds * kSampleFrameRate;
    for (int i = 0; i < frames; ++i) {
        // Multiplying before dividing keeps the fraction of a second: frame 1 lies 40 ms after the
        // start and frame 499 lies 19960 ms after it. Dividing first would put all frames of a
        // second at the same time.
        const qint64 timeMs = startMs + qint64(i) * 1000 / kSampleFrameRate;
        if (!writer.WriteFrame(timeMs, Rkm::Standin::TestPatternFrame::Jpeg(camera, kSampleSize,
                                                                            timeMs, uint64_t(i)))) {
            if (error)
                *error = path + QStringLiteral(": the sample recording cannot be written");
            return false;
        }
    }
    return writer.Close();
}

} // namespace

AlarmPlayerLauncher::AlarmPlayerLauncher(StandinHost &host)
    : m_host(host)
{
}

AlarmPlayerLauncher::~AlarmPlayerLauncher() = default;

QString AlarmPlayerLauncher::RecordingFor(const QString &cameraId, qint64 alarmTime, int alarmType,
                                          QString *error)
{
    std::list<Rkm::LocalRecordEntry> records;
    // A recording that the host already has wins, and the first one found is taken. A result of
    // zero or below leads on to the sample.
    if (m_host.Modules().LocalRecords().QueryLocalRecords(alarmTime, alarmType,
                                                          cameraId.toStdString(), records)
        > 0)
        return QString::fromStdString(records.front().FilePath());
    // Made on first need and then reused, so a launcher that finds real recordings creates no
    // folder.
    if (!m_samples)
        m_samples = std::make_unique<QTemporaryDir>();
    if (!m_samples->isValid()) {
        if (error)
            *error = QStringLiteral("no folder for a sample recording");
        return QString();
    }
    const auto [deviceId, channel] = QCommon::GetDevInfo(cameraId);
    // Alarm times are in seconds and recordings in milliseconds: an alarm at 1000 gives a start of
    // 995000.
    const qint64 startMs = (alarmTime - kSampleBeforeSec) * 1000;
    const QString path = Rkm::Standin::LocalRecordModule::RecordingPath(m_samples->path(),
                                                                        QString::fromStdString(
                                                                            QCommon::GetDeviceName(
                                                                                deviceId)),
                                                                        deviceId, channel, startMs);
    // The path can lie several folders below the temporary one, so its parent folders are made
    // before the writer opens the file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())
        || !writeSample(path, cameraId, startMs, error))
        return QString();
    return path;
}

bool AlarmPlayerLauncher::Run(int newest, QWidget *parent, QString *error)
{
    // The widest possible range, so that no alarm is left out because of its time.
    AlarmQueryCondition all;
    all.tStart = std::numeric_limits<int64_t>::min();
    all.tEnd = std::numeric_limits<int64_t>::max();
    QList<AlarmEventHandleInfo_t> events;
    m_host.Modules().Database().QueryAlarmCurDayDate(all, -1, events);
    // Counting starts at 1: with three alarms, 1 to 3 pass, while 0 and 4 are refused.
    if (newest < 1 || newest > events.size()) {
        if (error)
            *error = QStringLiteral("the history holds %1 alarms, not %2")
                         .arg(events.size())
                         .arg(newest);
        return false;
    }
    // Relies on the query listing the newest alarm first, so that 1 means the entry at index 0.
    const AlarmEventHandleInfo_t &alarm = events.at(newest - 1);
    const QString file = RecordingFor(alarm.strSourceId, alarm.tAlarmTime, alarm.iAlarmType, error);
    if (file.isEmpty())
        return false;

    // The player is the module's: it reads the host's modules from the module's own table.
    VarnelUI::ResourceManagerList managers;
    for (TqPluginAPI::IAbstractResourceManager *manager : m_host.ResourceManagers())
        managers.AddResourceManager(manager);
    // The table is filled from a list that is local to this call, so it must be cleared again
    // before Run returns.
    VarnelUI::FillModuleTable(&managers, &VarnelUI::ModuleTable::Global());

    // The player runs its own event loop, in which the parent may be destroyed and take the player
    // with it. The QPointer is null then, and the delete below does nothing.
    QPointer<VarnelUI::QAlarmEventPlayer> player = new VarnelUI::QAlarmEventPlayer(parent);
    const QDateTime time = QDateTime::fromSecsSinceEpoch(alarm.tAlarmTime);
    player->SetAlarmInfo(alarm.strSourceId, file, time,
                         QString::fromStdString(
                             QCommon::GetDeviceName(QCommon::GetDevInfo(alarm.strSourceId).first))
                             + QStringLiteral("  ")
                             + time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    player->exec();
    delete player.data();
    // Done after the delete, so that the player's destructor still finds the modules in the table.
    VarnelUI::FillModuleTable(nullptr, &VarnelUI::ModuleTable::Global());
    // True means that the player was shown; how it was closed makes no difference.
    return true;
}

} // namespace VarnelHost
