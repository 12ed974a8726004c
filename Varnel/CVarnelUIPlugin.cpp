#include "CVarnelUIPlugin.h"

#include "CVarnelUI.h"
#include "ResourceManagerList.h"

namespace VarnelUI {

CVarnelUIPlugin::CVarnelUIPlugin(QObject *parent)
    : QObject(parent)
    , m_resourceManagers(new ResourceManagerList)
{
}

// A host may drop the plug-in without calling Release: what is still owned goes with it.
CVarnelUIPlugin::~CVarnelUIPlugin()
{
    Release();
}

std::string CVarnelUIPlugin::GetPluginName()
{
    return "VarnelUI";
}

std::string CVarnelUIPlugin::GetRightName()
{
    return std::string();
}

bool CVarnelUIPlugin::AddResourceManager(TqPluginAPI::IAbstractResourceManager *manager)
{
    return m_resourceManagers && m_resourceManagers->AddResourceManager(manager);
}

bool CVarnelUIPlugin::Initialize()
{
    return true;
}

bool CVarnelUIPlugin::Start()
{
    return true;
}

void CVarnelUIPlugin::Stop()
{
}

void CVarnelUIPlugin::CreateUI()
{
    if (!m_ui && m_resourceManagers)
        m_ui = new CVarnelUI(m_resourceManagers);
}

void CVarnelUIPlugin::Release()
{
    if (m_ui) {
        m_ui->ClearWidgets();
        delete m_ui;
        m_ui = nullptr;
    }
    if (m_resourceManagers) {
        m_resourceManagers->Clear();
        delete m_resourceManagers;
        m_resourceManagers = nullptr;
    }
}

TqPluginAPI::IAbstractUI *CVarnelUIPlugin::GetUI()
{
    return m_ui;
}

} // namespace VarnelUI
