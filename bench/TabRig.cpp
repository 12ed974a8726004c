/*
 * Writes a fixture of devices and window bindings into a temporary folder, configures the host
 * with it, then builds the plug-in's tab and drives it by turning the event loop on the calling
 * thread. The window number ties the parts together: bindings, camera ids and test alarms all
 * derive device and channel from it by the same arithmetic, so an alarm reaches the window bound
 * to its camera. The play control and the card view are looked up in Open, so whatever reads
 * cards, strips or playing state has to come after it.
 */
#include "TabRig.h"

#include "RecorderFixture.h"
#include "RunUntil.h"
#include "SnapshotJpeg.h"

#include <AlarmEventBuilder.h>
#include <PluginFixture.h>
#include <alarmevents/AlarmEventManagerStandin.h>

#include <SystemCommon/CustomItemViewWidget.h>
#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/QSystem.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int64_t kFirstDevice = 7200000001;
constexpr int kDevices = 4;
// The division must leave no remainder. With 17 windows it would still give 4, and window 16 would
// fall on a fifth device that the fixture does not hold.
constexpr int kCamerasPerDevice = TabRig::kBoundWnds / kDevices;
constexpr int kSplit = 9;
constexpr int kSnapshots = 64;
// Three types over 16 windows: a window's next alarm is 16 ids on, and 16 % 3 is 1, so its type
// changes each time. Window 1 gets ids 1, 17 and 33 with types 303, 5 and 302.
const int kAlarmTypes[] = {302, 303, 5};

// Window 6 gives 6 / 4 = 1, the second device, 7200000002; channelOf gives it 6 % 4 + 1 = 3, as
// channels count from 1.
int64_t deviceOf(int wnd)
{
    return kFirstDevice + wnd / kCamerasPerDevice;
}

int channelOf(int wnd)
{
    return wnd % kCamerasPerDevice + 1;
}

QString snapshotPath(const QString &folder, int index)
{
    return QDir(folder).filePath(QStringLiteral("snapshot_%1.jpg").arg(index));
}

// Devices, no alarm schemes (so that no alarm opens a handling dialog by itself), and the
// bindings of a new data folder.
QByteArray fixtureJson()
{
    const QJsonArray devices = recorderDevices(kFirstDevice, kDevices, kCamerasPerDevice);
    QJsonArray bindings;
    for (int wnd = 0; wnd < TabRig::kBoundWnds; ++wnd)
        bindings.append(
            QJsonObject{{"cameraId", TabRig::CameraOf(wnd)}, {"wndIndex", wnd}, {"streamType", 2}});
    return QJsonDocument(QJsonObject{{"devices", devices},
                                     {"alarmSchemes", QJsonArray()},
                                     {"bindings", bindings}})
        .toJson();
}

} // namespace

TabRig::TabRig()
    : m_host(std::make_unique<VarnelTest::PluginFixture>())
    , m_page(std::make_unique<QTabWidget>())
{
    if (!m_data.isValid())
        qFatal("no folder for the host's data");
    const QString fixture = m_data.filePath(QStringLiteral("fixture.json"));
    QFile file(fixture);
    if (!file.open(QIODevice::WriteOnly) || file.write(fixtureJson()) <= 0)
        qFatal("the host's fixture cannot be written");
    // Closing flushes what QFile still buffers, so the whole fixture is on disk before Configure
    // is given its path.
    file.close();
    VarnelHost::StandinModulesSetup setup;
    setup.dataFolder = m_data.filePath(QStringLiteral("data"));
    setup.fixturePath = fixture;
    QString error;
    if (!m_host->Services().Modules().Configure(setup, &error))
        qFatal("the host cannot be set up: %s", qPrintable(error));
    QSystem::GetInstance()->SetVarnelSplitCount(kSplit);
}

void TabRig::Open()
{
    m_tab = m_host->BuildTab();
    if (!m_tab)
        qFatal("the plug-in gives no tab: %s", qPrintable(m_host->Driver().errorString()));
    m_page->addTab(m_tab, QStringLiteral("Alarm Center"));
    m_page->resize(1920, 1080);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        qFatal("the host's page does not show");
    // The name decides among the play controls of the tab; if several carried it, the last one
    // found would be kept.
    for (QRealPlayCtrl *ctrl : m_tab->findChildren<QRealPlayCtrl *>()) {
        if (ctrl->objectName() == QLatin1String("RealPlayWin"))
            m_ctrl = ctrl;
    }
    m_cards = m_tab->findChild<SystemCommon::CustomItemViewWidget *>(
        QStringLiteral("wgtAlarmEventView"));
    if (!m_ctrl || !m_cards)
        qFatal("the tab has no play control or no card view");
}

void TabRig::OpenPlaying()
{
    Open();
    WaitUntilAllPlay();
}

QWidget &TabRig::Page()
{
    return *m_page;
}

TabRig::~TabRig()
{
    // The page, and the tab with it, is deleted while the host object still exists. The temporary
    // folder outlasts both, because m_data is the first member and is therefore destroyed last.
    m_host->Quit();
    m_page.reset();
    m_host.reset();
}

void TabRig::Run(qint64 minMs, const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        // The minimum time is tested first, so done() is not called before it has passed. There is
        // no upper limit: a condition that may never hold must stop the program itself.
        if (clock.elapsed() >= minMs && done())
            loop.quit();
    });
    beat.start();
    loop.exec();
}

QVector<int> TabRig::CardIds()
{
    QVector<int> ids;
    for (QGraphicsItem *card : m_cards->GetGraphicsItems()) {
        QVariant data;
        if (m_cards->GetVariantItem(card, data))
            ids.append(data.value<AlarmEventHandleInfo_t>().iEventId);
    }
    return ids;
}

QWidget &TabRig::Strip(int wnd)
{
    QWidget *strip = m_ctrl->GetExtraMessageInfoWidget(wnd);
    if (!strip)
        qFatal("window %d has no overlay strip", wnd);
    return *strip;
}

SystemCommon::Standin::AlarmEventManagerStandin &TabRig::Manager()
{
    return m_host->Services().Modules().AlarmEvents();
}

void TabRig::WaitUntilAllPlay()
{
    RunUntil([this] { return PlayingCount() == kBoundWnds; }, 10000,
             "the bound windows do not all play");
}

int TabRig::PlayingCount()
{
    int playing = 0;
    for (int wnd = 0; wnd < kBoundWnds; ++wnd) {
        Play_Wnd_Info info;
        m_ctrl->GetWndInfoByIndex(wnd, info);
        playing += info.iPlaying == 1 ? 1 : 0;
    }
    return playing;
}

QString TabRig::CameraOf(int wnd)
{
    // Window 6 becomes "7200000002$1$0$3".
    return QStringLiteral("%1$1$0$%2").arg(deviceOf(wnd)).arg(channelOf(wnd));
}

AlarmEvent_t TabRig::Event(int eventId, int wnd, const QString &snapshotFolder)
{
    AlarmEvent_t event = VarnelTest::AlarmEventBuilder(kAlarmTypes[eventId % 3])
                             .Channel(deviceOf(wnd), channelOf(wnd))
                             .EventId(eventId)
                             .Time(QDateTime::currentSecsSinceEpoch())
                             .HostTimeText()
                             .Event();
    // Id 100 takes snapshot 100 % 64 = 36, a name that WriteSnapshots builds through the same
    // snapshotPath.
    if (!snapshotFolder.isEmpty())
        event.strPicPath = snapshotPath(snapshotFolder, eventId % kSnapshots);
    return event;
}

bool TabRig::WriteSnapshots(const QString &folder)
{
    const QByteArray jpeg = SnapshotJpeg();
    for (int i = 0; i < kSnapshots; ++i) {
        QFile file(snapshotPath(folder, i));
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            return false;
    }
    return true;
}
