#pragma once
#include <StandinHost.h>
#include <PluginDriver.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace TqPluginAPI {
class IAbstractResourceManager;
class IAbstractWidget;
class IClientUIPluginAPI;
class RanzPluginManager;
} // namespace TqPluginAPI

namespace VarnelTest {

// One stand-in host for one test: fresh host services, the alarm-centre plug-in loaded through
// the host driver as the shell loads it, and the tabs it hands out. A test registers host modules
// in PluginManager() (or hands over managers of its own) before Start, then drives the rest of
// the call sequence step by step or all at once with BuildTab.
//
// Construction resets the host state that outlives a kit: the skin version goes back to "White"
// and the shown notifications are cleared. Destruction quits as a host does (Stop, Release, then
// the tabs are deleted) and deletes the plug-in object, so the next kit meets a new one; the
// library stays loaded. GUI thread only.
class PluginFixture
{
public:
    explicit PluginFixture(const QString &pluginPath = PluginPath());
    ~PluginFixture();

    PluginFixture(const PluginFixture &) = delete;
    PluginFixture &operator=(const PluginFixture &) = delete;

    // The build's plug-in: $VARNEL_PLUGIN_DIR/libVarnelUI.so, else plugins/ in the current folder.
    static QString PluginPath();

    VarnelHost::StandinHost &Services() { return m_services; }
    TqPluginAPI::RanzPluginManager &PluginManager() { return m_services.PluginManager(); }
    VarnelHost::PluginDriver &Driver() { return m_driver; }
    // Null until Load succeeds.
    TqPluginAPI::IClientUIPluginAPI *Plugin() const { return m_driver.plugin(); }

    // Loads the library; on false Driver().errorString() says why.
    bool Load();
    // Loads when needed, then hands over the services' managers (or the given ones, in order)
    // and calls Initialize, Start and CreateUI.
    bool Start();
    bool Start(const std::vector<TqPluginAPI::IAbstractResourceManager *> &managers);

    // The UI object's GetWidget: the tab provider, null before Start.
    TqPluginAPI::IAbstractWidget *TabProvider() const { return m_driver.TabProvider(); }
    // The tab provider's GetWidget. The kit owns each tab it hands out and deletes it on Quit,
    // unless the test has deleted it first, as a host that closes the tab.
    QWidget *CreateTab();
    // Load, Start with the services' managers, CreateTab: the host's whole start-up.
    QWidget *BuildTab();

    // Stop and Release, then deletes the tabs that are still alive. Safe to call twice.
    void Quit();

private:
    VarnelHost::StandinHost m_services; // outlives the driver: the plug-in borrows it
    VarnelHost::PluginDriver m_driver;
    QList<QPointer<QWidget>> m_tabs;
};

} // namespace VarnelTest
