#include "StandinHost.h"

#include <playctrl/SplitLayouts.h>

namespace VarnelHost {

namespace {
constexpr int kDeviceManagerSlot = 9;
constexpr int kUserDataManagerSlot = 16;
constexpr int kRealStreamModuleSlot = 21;
constexpr int kUserInfoProviderSlot = 25;
constexpr int kSplitInfoTableSlot = 43;
} // namespace

StandinHost::StandinHost()
    : m_userInfo(TqPluginAPI::UserInfoProvider::LoginName())
{
    m_pluginManager.SetModule(kUserInfoProviderSlot, &m_userInfo);
    m_pluginManager.SetModule(kDeviceManagerSlot,
                              static_cast<KelvoLogic::IDeviceManager *>(&m_modules.Devices()));
    m_pluginManager.SetModule(kUserDataManagerSlot,
                              static_cast<KelvoModel::ACSUserDataManager *>(&m_modules.UserData()));
    m_pluginManager.SetModule(kRealStreamModuleSlot,
                              static_cast<Rkm::IRealStreamComponent *>(&m_modules.Streams()));
    m_pluginManager.SetModule(kSplitInfoTableSlot, SplitLayouts::HostTable());
}

std::vector<TqPluginAPI::IAbstractResourceManager *> StandinHost::ResourceManagers()
{
    return {&m_pluginManager};
}

} // namespace VarnelHost
