// The interfaces' key functions: their vtables and type information live in this library once.
#include <TqPluginAPI/IAbstractResourceManager.h>
#include <TqPluginAPI/IAbstractUI.h>
#include <TqPluginAPI/IAbstractWidget.h>
#include <TqPluginAPI/IClientUIPluginAPI.h>
#include <TqPluginAPI/IRanzManager.h>
#include <TqPluginAPI/IUserInfoProvider.h>

namespace TqPluginAPI {

IPluginAPI::~IPluginAPI() = default;
IClientUIPluginAPI::~IClientUIPluginAPI() = default;
IAbstractResourceManager::~IAbstractResourceManager() = default;
IAbstractUI::~IAbstractUI() = default;
IAbstractWidget::~IAbstractWidget() = default;
IRanzManager::~IRanzManager() = default;
IUserInfoProvider::~IUserInfoProvider() = default;

} // namespace TqPluginAPI
