#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QString>
#include <QVector>

#include <memory>

namespace VarnelTest {
class ModuleFixture;
}
namespace VarnelUI {
class QAlarmEventListsView;
class QAlarmEventMainWnd;
} // namespace VarnelUI
namespace SystemCommon::Standin {
class AlarmEventManagerStandin;
}

// The tab as the host drives it, for the intake benchmarks: the stand-in host with an alarm
// event manager that delivers without a database (so that the host's storage is not timed),
// and the main window with its feed and alarm list. GUI thread only.
class IntakeRig
{
public:
    IntakeRig();
    ~IntakeRig();

    // Records of device 5000000001 channel 1, type 302, today, ids first to first + count - 1;
    // with a folder, each names its own picture file there (made beforehand).
    static QVector<AlarmEvent_t> Events(int first, int count,
                                        const QString &pictureFolder = QString());

    // The host raises the events on a thread of its own; returns the seconds until the last of
    // them is listed (the GUI thread's event loop runs meanwhile), and, when asked, the GUI
    // thread's processor seconds over that time.
    double RaiseUntilListed(const QVector<AlarmEvent_t> &events, double *guiCpuSeconds = nullptr);
    // The floor: the same records through one bare queued signal into an empty slot.
    static double BareQueuedSignal(const QVector<AlarmEvent_t> &events);

    VarnelUI::QAlarmEventListsView &List();
    // The host's alarm event manager, through which the host raises events on any thread.
    SystemCommon::Standin::AlarmEventManagerStandin &Manager() { return *m_manager; }

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    QSharedPointer<SystemCommon::Standin::AlarmEventManagerStandin> m_manager;
    std::unique_ptr<VarnelUI::QAlarmEventMainWnd> m_window;
};
