#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class QRealPlayCtrl;
class QTabWidget;
class QWidget;

namespace SystemCommon {
class CustomItemViewWidget;
}
namespace SystemCommon::Standin {
class AlarmEventManagerStandin;
}
namespace VarnelTest {
class PluginFixture;
}

// The whole alarm-centre tab as the shell runs it, for the tab's benchmarks: the real plug-in
// loaded through the stand-in host, a data folder of its own (the alarm database on disk, as
// the shell keeps it), four recorders of four cameras, each camera bound to one of the windows
// 0 to 15, the live view split in nine (the largest split the area offers), and the tab shown
// in a page of the host's at 1920 x 1080. Strip, list and pop-up stay as they open: nothing is
// clicked. GUI thread only.
class TabRig
{
public:
    static constexpr int kBoundWnds = 16;

    // Sets the host up; the plug-in is not loaded yet.
    TabRig();
    // Quits as the host does: the plug-in is stopped and released before its tab goes.
    ~TabRig();

    // Loads the plug-in, takes its tab and shows it; stops the program when there is none.
    void Open();
    // Open, then WaitUntilAllPlay (the area reopens its bindings a second after it first shows).
    void OpenPlaying();
    // The host's tab widget, which shows the tab as its page.
    QWidget &Page();
    // The list's card view: its cards carry their AlarmEventHandleInfo_t.
    SystemCommon::CustomItemViewWidget &Cards() { return *m_cards; }
    // Runs the GUI thread's event loop, waiting for events as a client does rather than polling,
    // for at least minMs and then until done() holds (asked every 5 ms).
    void Run(
        qint64 minMs, const std::function<bool()> &done = [] { return true; });
    // The event ids of the cards on show, first card first.
    QVector<int> CardIds();
    // The overlay strip of a window (the play control's extra message widget).
    QWidget &Strip(int wnd);
    // The host's alarm event manager; raise through it on any thread.
    SystemCommon::Standin::AlarmEventManagerStandin &Manager();

    // Runs the event loop until every bound window plays; stops the program when they do not
    // within 10 s.
    void WaitUntilAllPlay();
    int PlayingCount();

    static QString CameraOf(int wnd);
    // An occurring alarm of a bound camera, today, with the event id; pictures from the folder's
    // snapshots (SnapshotFolder) when one is given.
    static AlarmEvent_t Event(int eventId, int wnd, const QString &snapshotFolder = QString());
    // Writes the snapshots that Event names into the folder: a camera's JPEG for each of a few
    // names, reused in turn, so that every card still decodes a full-size picture.
    static bool WriteSnapshots(const QString &folder);

private:
    QTemporaryDir m_data;
    std::unique_ptr<VarnelTest::PluginFixture> m_host;
    std::unique_ptr<QTabWidget> m_page; // the host's tab widget; the plug-in's tab is its page
    QWidget *m_tab = nullptr;           // owned by m_page
    QRealPlayCtrl *m_ctrl = nullptr;
    SystemCommon::CustomItemViewWidget *m_cards = nullptr;
};
