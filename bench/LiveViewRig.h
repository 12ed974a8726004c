#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QRealPlayCtrl;

namespace KelvoLogic {
class DeviceManager;
}
namespace VarnelTest {
class ModuleFixture;
}
namespace VarnelUI {
class QRealPlayEventInfo;
}
namespace SystemCommon::Standin {
class AlarmEventManagerStandin;
}
namespace Rkm::Standin {
class LocalRecordModule;
class RealStreamComponent;
} // namespace Rkm::Standin

// The live-view area over 64 bound windows, for its benchmarks: eight recorders of eight
// cameras each, window w bound to channel w % 8 + 1 of recorder w / 8, the area shown.
// GUI thread only.
class LiveViewRig
{
public:
    static constexpr int kWnds = 64;
    static constexpr int kDevices = 8;

    LiveViewRig();
    ~LiveViewRig();

    VarnelUI::QRealPlayEventInfo &Area() { return *m_area; }
    QRealPlayCtrl &Ctrl() { return *m_ctrl; }
    KelvoLogic::DeviceManager &Devices();
    SystemCommon::Standin::AlarmEventManagerStandin &Alarms();
    Rkm::Standin::RealStreamComponent &Streams();
    Rkm::Standin::LocalRecordModule &LocalRecords();

    static int64_t DeviceOf(int wnd);
    static QString CameraOf(int wnd);
    // Windows whose video plays.
    int PlayingCount();
    bool Plays(int wnd);
    int RecordingCount();

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QRealPlayEventInfo> m_area;
    QRealPlayCtrl *m_ctrl = nullptr;
};
