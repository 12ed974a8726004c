#pragma once
#include <ModuleFixture.h>
#include <QRealPlayEventInfo.h>

#include <KelvoModel/ACSUserDataManager.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QRealPlayCtrl;

namespace KelvoLogic {
class DeviceManager;
}
namespace KelvoModel::Standin {
class UserDataManager;
}

// One live-view area over a fresh stand-in host: the built-in devices and door links, the
// bindings given (none unless asked), the split the host settings keep, and no notification
// shown yet. GUI thread only.
class LiveViewFixture
{
public:
    explicit LiveViewFixture(const QStringList &bindings = {}, const QByteArray &fixture = {});
    ~LiveViewFixture();

    VarnelUI::QRealPlayEventInfo &Area() { return *m_area; }
    QRealPlayCtrl &Ctrl() { return *m_ctrl; }
    KelvoModel::Standin::UserDataManager &Users();
    KelvoLogic::DeviceManager &Devices();
    VarnelHost::StandinHost &Services();

    // Builds the area; tests that set the host up first call it themselves.
    void Build();
    // Destroys the area as its owner would.
    void Drop();
    bool Built() const { return m_area != nullptr; }

    // "camera@window/stream" of every stored binding, in store order.
    QStringList Bindings();
    // The camera the window plays ("" when none plays), and the camera it keeps while waiting.
    QString Playing(int wnd);
    QString Kept(int wnd);
    // The texts of the notifications shown since the fixture was made.
    QStringList Notes() const;
    // Selects a window of the play control (split to 9 first when it is not shown).
    void Select(int wnd);
    // Lets the device manager's messages reach the area, queued, and the play control report.
    void DeliverDeviceMessages();

    // A binding from "camera@window/stream" (stream 2 when left out).
    static KelvoModel::tagVarnelWndInfo Binding(const QString &text);

private:
    VarnelTest::ModuleFixture m_host;
    std::unique_ptr<VarnelUI::QRealPlayEventInfo> m_area;
    QRealPlayCtrl *m_ctrl = nullptr; // the area's play control
};

// Ids of the built-in devices.
namespace Fixture {
constexpr int64_t kGateNvr = 5000000001;       // type 3, four video channels, online
constexpr int64_t kGateEntry = 500000000101;   // its channel 1
constexpr int64_t kGateExit = 500000000102;    // its channel 2
constexpr int64_t kParkingDvr = 5000000002;    // type 1, three channels
constexpr int64_t kParkingRamp = 500000000203; // channel 3, state 1 (no video)
constexpr int64_t kLobbyCamera = 5000000003;   // type 20, one video channel
constexpr int64_t kWarehouse = 5000000004;     // type 6, offline
constexpr int64_t kPlatform = 5000000005;      // type 12, unit-type-6 channels 1..3
constexpr int64_t kDoors = 5000000006;         // type 21, doors 1 and 2
inline const QString kGateEntryCamera = QStringLiteral("5000000001$1$0$1");
inline const QString kGateExitCamera = QStringLiteral("5000000001$1$0$2");
inline const QString kLobbyWhole = QStringLiteral("5000000003$1$0$0");
inline const QString kNorthDoor = QStringLiteral("5000000006$1$0$1"); // watched by the gate entry
} // namespace Fixture
