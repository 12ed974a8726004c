#pragma once
#include "IPluginAPI.h"

#include <QtPlugin>

namespace TqPluginAPI {

class IAbstractResourceManager;
class IAbstractUI;

// A client plug-in with a UI. The host drives it in this order: AddResourceManager for each
// manager, Initialize, Start, CreateUI, GetUI; at the end Stop and Release.
class TQPLUGINAPI_EXPORT IClientUIPluginAPI : public IPluginAPI
{
public:
    ~IClientUIPluginAPI() override;
    virtual std::string GetRightName() { return "Default Right"; }
    // False when the same manager is already held.
    virtual bool AddResourceManager(IAbstractResourceManager *manager) = 0;
    virtual bool Initialize() = 0;
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual void CreateUI() = 0;
    virtual void Release() = 0;
    // Null before CreateUI and after Release.
    virtual IAbstractUI *GetUI() = 0;
};

} // namespace TqPluginAPI

#define TqPluginAPI_IClientUIPluginAPI_iid "com.TqPluginAPI.IClientUIPluginAPI(1.0)"
Q_DECLARE_INTERFACE(TqPluginAPI::IClientUIPluginAPI, TqPluginAPI_IClientUIPluginAPI_iid)
