#include "LiveViewRig.h"
#include "RecorderFixture.h"

#include <ModuleFixture.h>
#include <QRealPlayEventInfo.h>
#include <userdata/UserDataManagerStandin.h>

#include <SystemCommon/PlayWndInfo.h>
#include <SystemCommon/QRealPlayCtrl.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

constexpr int64_t kFirstDevice = 7100000001;
constexpr int kCamerasPerDevice = LiveViewRig::kWnds / LiveViewRig::kDevices;

// DeviceOf and CameraOf rely on the recorders having consecutive ids from kFirstDevice and on
// their channels counting from 1.
QByteArray fixtureJson()
{
    const QJsonArray devices = recorderDevices(kFirstDevice, LiveViewRig::kDevices,
                                               kCamerasPerDevice);
    return QJsonDocument(QJsonObject{{"devices", devices}, {"alarmSchemes", QJsonArray()}}).toJson();
}

} // namespace

LiveViewRig::LiveViewRig()
    : m_host(std::make_unique<VarnelTest::ModuleFixture>(fixtureJson()))
{
    std::vector<KelvoModel::tagVarnelWndInfo> bindings;
    for (int wnd = 0; wnd < kWnds; ++wnd)
        bindings.push_back({CameraOf(wnd), wnd, 2});
    // The bindings are stored before the area is made, so they are already there for whatever it
    // reads at construction.
    m_host->Services().Modules().UserData().SetBindings(bindings);
    m_area = std::make_unique<VarnelUI::QRealPlayEventInfo>();
    // The area owns this control, so the pointer is valid only as long as the area.
    m_ctrl = m_area->findChild<QRealPlayCtrl *>(QStringLiteral("RealPlayWin"));
    m_area->resize(1280, 800);
    m_area->OnNormalSplit(9);
    m_area->show();
}

LiveViewRig::~LiveViewRig()
{
    // The area goes before the host whose services it was built on.
    m_area.reset();
    m_host.reset();
}

KelvoLogic::DeviceManager &LiveViewRig::Devices()
{
    return m_host->Services().Modules().Devices();
}

SystemCommon::Standin::AlarmEventManagerStandin &LiveViewRig::Alarms()
{
    return m_host->Services().Modules().AlarmEvents();
}

Rkm::Standin::RealStreamComponent &LiveViewRig::Streams()
{
    return m_host->Services().Modules().Streams();
}

Rkm::Standin::LocalRecordModule &LiveViewRig::LocalRecords()
{
    return m_host->Services().Modules().LocalRecords();
}

// Whole division groups the windows by recorder: window 19 is on recorder 19 / 8 = 2, device
// 7100000003.
int64_t LiveViewRig::DeviceOf(int wnd)
{
    return kFirstDevice + wnd / kCamerasPerDevice;
}

// Window 19 has channel 19 % 8 + 1 = 4 and so the camera 7100000003$1$0$4.
QString LiveViewRig::CameraOf(int wnd)
{
    return QStringLiteral("%1$1$0$%2").arg(DeviceOf(wnd)).arg(wnd % kCamerasPerDevice + 1);
}

bool LiveViewRig::Plays(int wnd)
{
    Play_Wnd_Info info;
    m_ctrl->GetWndInfoByIndex(wnd, info);
    // Only the value 1 counts as playing, whereas RecordingCount takes any value but 0 as
    // recording.
    return info.iPlaying == 1;
}

int LiveViewRig::PlayingCount()
{
    int playing = 0;
    for (int wnd = 0; wnd < kWnds; ++wnd)
        playing += Plays(wnd) ? 1 : 0;
    return playing;
}

int LiveViewRig::RecordingCount()
{
    int recording = 0;
    for (int wnd = 0; wnd < kWnds; ++wnd) {
        Play_Wnd_Info info;
        m_ctrl->GetWndInfoByIndex(wnd, info);
        recording += info.iRecording != 0 ? 1 : 0;
    }
    return recording;
}
