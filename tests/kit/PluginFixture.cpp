#include "PluginFixture.h"

#include <TqGui/TqMessageNotify.h>
#include <TqSkinStandin.h>

#include <QDir>

namespace VarnelTest {

PluginFixture::PluginFixture(const QString &pluginPath)
    : m_driver(pluginPath)
{
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
}

PluginFixture::~PluginFixture()
{
    Quit();
    m_driver.DeleteInstance();
}

QString PluginFixture::PluginPath()
{
    const QString dir = qEnvironmentVariable("VARNEL_PLUGIN_DIR",
                                             QDir::current().filePath(QStringLiteral("plugins")));
    return QDir(dir).filePath(QStringLiteral("libVarnelUI.so"));
}

bool PluginFixture::Load()
{
    // An already loaded plug-in is kept, so Load() and Start() can be combined freely.
    return m_driver.plugin() || m_driver.Load();
}

bool PluginFixture::Start()
{
    return Start(m_services.ResourceManagers());
}

bool PluginFixture::Start(const std::vector<TqPluginAPI::IAbstractResourceManager *> &managers)
{
    return Load() && m_driver.Start(managers);
}

QWidget *PluginFixture::CreateTab()
{
    QWidget *tab = m_driver.CreateTab().page;
    // The driver may return the same page again; it is listed once, so Quit() deletes it once.
    if (tab && !m_tabs.contains(tab))
        m_tabs.append(tab);
    return tab;
}

QWidget *PluginFixture::BuildTab()
{
    return Start() ? CreateTab() : nullptr;
}

void PluginFixture::Quit()
{
    // The plug-in shuts down while its tabs still exist; they are deleted afterwards.
    m_driver.Shutdown();
    for (const QPointer<QWidget> &tab : qAsConst(m_tabs))
        delete tab.data();
    m_tabs.clear();
}

} // namespace VarnelTest
