#include "CVarnelUIPlugin.h"

#include "CVarnelUI.h"
#include "ResourceManagerList.h"

namespace VarnelUI {

CVarnelUIPlugin::CVarnelUIPlugin(QObject *parent)
    : QObject(parent)
    , m_resourceManagers(new ResourceManagerList)
{
}

// Release frees the list and the UI object; the host calls it before it drops the plug-in.
CVarnelUIPlugin::~CVarnelUIPlugin() = default;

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
