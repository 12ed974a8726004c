#pragma once
#include <QString>

#include <memory>

class QTemporaryDir;
class QWidget;

namespace VarnelHost {

class StandinHost;

// varnel-player's work: opens the module's record player for one alarm of the host's
// history, as a caller of the player would: the alarm's camera, its local recording (the host's
// own, else a sample recording of the camera made for it) and its time. The module's table of
// host modules is filled from the same host first, and emptied again after. GUI thread.
class AlarmPlayerLauncher
{
public:
    explicit AlarmPlayerLauncher(StandinHost &host);
    ~AlarmPlayerLauncher();

    // Runs the player modally over parent (may be null) for the newest-th newest alarm (1: the
    // newest); false, with the reason, when the history has no such alarm or no recording can be
    // made.
    bool Run(int newest, QWidget *parent, QString *error);

private:
    QString RecordingFor(const QString &cameraId, qint64 alarmTime, int alarmType, QString *error);

    StandinHost &m_host;
    std::unique_ptr<QTemporaryDir> m_samples; // sample recordings when the host keeps none
};

} // namespace VarnelHost
