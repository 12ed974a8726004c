/*
 * Times how long alarm events raised on a second thread take to reach the alarm list, and how long
 * the same records take through a plain queued signal. Both measurements start a host thread, run
 * the calling thread's event loop until the last id arrives, read the clock and only then join.
 * The last event's id marks the end, so a batch must not be empty and its last id must not have
 * been seen before the run.
 */
#include "IntakeRig.h"
#include "ProcessFigures.h"
#include "RunUntil.h"

#include <ModuleFixture.h>
#include <QAlarmEventListsView.h>
#include <QAlarmEventMainWnd.h>

#include <alarmevents/AlarmEventManagerStandin.h>
#include <SystemCommon/AlarmEventStatusManager.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

using SystemCommon::Standin::AlarmEventManagerStandin;

namespace {

// The receiver of the floor's signal: it only notes the last id.
class BareReceiver : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> lastId{0};

public slots:
    void OnEvent(const AlarmEvent_t &event) { lastId = event.iEventId; }
};

// Emits from the host thread. As a Q_OBJECT class defined in a source file, it and the receiver
// need the moc include at the end of the file.
class BareSender : public QObject
{
    Q_OBJECT

signals:
    void SignalEvent(const AlarmEvent_t &event);
};

const char kNotListed[] = "the events were not all listed within a minute";

} // namespace

IntakeRig::IntakeRig()
    : m_host(new VarnelTest::ModuleFixture)
    , m_manager(
          QSharedPointer<AlarmEventManagerStandin>::create(nullptr, new AlarmEventStatusManager))
{
    // The window lives only while the manager is installed: it is made after this call and
    // destroyed before the destructor installs null.
    AlarmEventManagerStandin::Install(m_manager);
    m_window.reset(new VarnelUI::QAlarmEventMainWnd);
    m_window->SetResourceManagerList(&m_host->Context());
}

IntakeRig::~IntakeRig()
{
    // The window goes first, then the installed manager, then the rig's own reference to it. The
    // host is the first member declared and so is destroyed last.
    m_window.reset();
    AlarmEventManagerStandin::Install(nullptr);
    m_manager.reset();
}

QVector<AlarmEvent_t> IntakeRig::Events(int first, int count, const QString &pictureFolder)
{
    const AlarmEvent_t model = VarnelTest::MakeAlarmEvent(5000000001, 1, 302,
                                                          QDateTime::currentSecsSinceEpoch());
    QVector<AlarmEvent_t> events(count, model);
    for (int i = 0; i < count; ++i) {
        // Only the id and the picture path differ between records: first 10 and count 3 give ids
        // 10 to 12, with snap_10.jpg to snap_12.jpg.
        events[i].iEventId = first + i;
        if (!pictureFolder.isEmpty())
            events[i].strPicPath = QDir(pictureFolder)
                                       .filePath(QStringLiteral("snap_%1.jpg").arg(first + i));
    }
    return events;
}

double IntakeRig::RaiseUntilListed(const QVector<AlarmEvent_t> &events, double *guiCpuSeconds)
{
    const int lastId = events.last().iEventId;
    const double cpuStart = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    std::thread host([this, &events] {
        for (const AlarmEvent_t &event : events)
            m_manager->RaiseAlarmEvent(event);
    });
    RunUntil(
        [this, lastId] {
            // The check looks only at the head of the list, where the newest event is expected. It
            // fetches the list at each call, and that cost is part of the measured time.
            const QList<AlarmEventHandleInfo_t> listed = List().GetAlarmList();
            return !listed.isEmpty() && listed.first().iEventId == lastId;
        },
        60000, kNotListed);
    // The clock is read before the join, so the host thread's ending is not timed.
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (guiCpuSeconds)
        *guiCpuSeconds = threadCpuSeconds() - cpuStart;
    // The thread uses the caller's events by reference, so it has to end before this method
    // returns.
    host.join();
    return seconds;
}

double IntakeRig::BareQueuedSignal(const QVector<AlarmEvent_t> &events)
{
    BareSender sender;
    BareReceiver receiver;
    // Queued, so each emission copies the record and posts it to the receiver's thread, here the
    // caller's. The slot then runs only as that thread's event loop turns, which is the cost to be
    // measured.
    QObject::connect(&sender, &BareSender::SignalEvent, &receiver, &BareReceiver::OnEvent,
                     Qt::QueuedConnection);
    const int lastId = events.last().iEventId;
    QElapsedTimer clock;
    clock.start();
    std::thread host([&sender, &events] {
        for (const AlarmEvent_t &event : events)
            emit sender.SignalEvent(event);
    });
    RunUntil([&receiver, lastId] { return receiver.lastId == lastId; }, 60000, kNotListed);
    const double seconds = clock.nsecsElapsed() / 1e9;
    host.join();
    return seconds;
}

VarnelUI::QAlarmEventListsView &IntakeRig::List()
{
    // Looked up by type and object name at each call. The result is dereferenced at once, so the
    // window must have a child of this name.
    return *m_window->findChild<VarnelUI::QAlarmEventListsView *>(QStringLiteral("wgtAlarmList"));
}

#include "IntakeRig.moc"
