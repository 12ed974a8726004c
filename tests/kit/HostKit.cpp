#include "HostKit.h"

#include <TqGui/TqMessageNotify.h>
#include <TqSkinStandin.h>

#include <QDir>

namespace VarnelTest {

HostKit::HostKit(const QString &pluginPath)
    : m_driver(pluginPath)
{
    TqGUI::SetSkinVersion(QStringLiteral("White"));
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
}

HostKit::~HostKit()
{
    // Shutdown and tab deletion come first, while the plug-in instance still exists.
    Quit();
    m_driver.DeleteInstance();
}

QString HostKit::PluginPath()
{
    // The fallback applies only when the variable is unset.
    const QString dir = qEnvironmentVariable("VARNEL_PLUGIN_DIR",
                                             QDir::current().filePath(QStringLiteral("plugins")));
    return QDir(dir).filePath(QStringLiteral("libVarnelUI.so"));
}

bool HostKit::Load()
{
    return m_driver.plugin() || m_driver.Load();
}

bool HostKit::Start()
{
    return Start(m_services.ResourceManagers());
}

bool HostKit::Start(const std::vector<TqPluginAPI::IAbstractResourceManager *> &managers)
{
    return Load() && m_driver.Start(managers);
}

QWidget *HostKit::CreateTab()
{
    QWidget *tab = m_driver.CreateTab().page;
    if (tab && !m_tabs.contains(tab))
        m_tabs.append(tab);
    return tab;
}

QWidget *HostKit::BuildTab()
{
    return Start() ? CreateTab() : nullptr;
}

void HostKit::Quit()
{
    m_driver.Shutdown();
    // A tab that was already destroyed leaves a null QPointer, and deleting null does nothing.
    for (const QPointer<QWidget> &tab : qAsConst(m_tabs))
        delete tab.data();
    m_tabs.clear();
}

} // namespace VarnelTest
