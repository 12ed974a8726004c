#include "StandinHost.h"

#include <playctrl/SplitLayouts.h>

namespace VarnelHost {

namespace {
// The numbers are an agreement with the plug-in, which looks its modules up by slot; change one
// only together with its reader.
constexpr int kDeviceManagerSlot = 9;
constexpr int kUserDataManagerSlot = 16;
constexpr int kRealStreamModuleSlot = 21;
constexpr int kRenderModuleSlot = 19;
constexpr int kIvsDrawModuleSlot = 30;
constexpr int kPlaybackModuleSlot = 32;
constexpr int kUserInfoProviderSlot = 25;
constexpr int kLocalRecordModuleSlot = 28;
constexpr int kSplitInfoTableSlot = 43;
constexpr int kRecordPrepareModuleSlot = 13;
constexpr int kPicAccessCtrlSlot = 47;
} // namespace

// Members are destroyed in reverse order of declaration, so the plug-in manager goes first, while
// the objects in its slots still exist.
StandinHost::StandinHost()
    : m_userInfo(TqPluginAPI::UserInfoProvider::LoginName())
{
    m_pluginManager.SetModule(kUserInfoProviderSlot, &m_userInfo);
    // The cast settles which interface's address is handed over; under multiple inheritance it can
    // differ from the object's own.
    m_pluginManager.SetModule(kDeviceManagerSlot,
                              static_cast<KelvoLogic::IDeviceManager *>(&m_modules.Devices()));
    m_pluginManager.SetModule(kUserDataManagerSlot,
                              static_cast<KelvoModel::ACSUserDataManager *>(&m_modules.UserData()));
    m_pluginManager.SetModule(kRealStreamModuleSlot,
                              static_cast<Rkm::IRealStreamComponent *>(&m_modules.Streams()));
    m_pluginManager.SetModule(kLocalRecordModuleSlot,
                              static_cast<Rkm::ILocalRecordModule *>(&m_modules.LocalRecords()));
    m_pluginManager.SetModule(kSplitInfoTableSlot, SplitLayouts::HostTable());
    m_pluginManager.SetModule(kRenderModuleSlot, static_cast<Rkm::IRenderComponent *>(&m_render));
    m_pluginManager.SetModule(kIvsDrawModuleSlot, static_cast<Rkm::IIvsDrawComponent *>(&m_ivsDraw));
    m_pluginManager.SetModule(kPlaybackModuleSlot,
                              static_cast<Rkm::IPlaybackComponent *>(&m_playback));
    m_pluginManager.SetModule(kRecordPrepareModuleSlot,
                              static_cast<Rkm::IRecordPrepareModule *>(&m_recordPrepare));
    m_pluginManager.SetModule(kPicAccessCtrlSlot, &m_picAccess);
}

std::vector<TqPluginAPI::IAbstractResourceManager *> StandinHost::ResourceManagers()
{
    return {&m_pluginManager};
}

} // namespace VarnelHost
