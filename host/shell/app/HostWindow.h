#pragma once
#include <QMainWindow>

class QMenu;
class QTabWidget;

namespace TqPluginAPI {
class IAbstractWidget;
}

namespace VarnelHost {

// The stand-in client's main window: a tab per client plug-in, the "Host" menu that the host's
// own commands go into, and a status bar where the host's notifications show for a moment.
// GUI thread only.
class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostWindow(QWidget *parent = nullptr);
    ~HostWindow() override;

    // Shows the page in a new tab with the provider's title, tab icon and tool tip (its
    // description when it has none); the tab's data is the provider's tab name. The window owns
    // the page from then on.
    void AddTab(TqPluginAPI::IAbstractWidget &provider, QWidget *page);
    // Deletes every tab page. Call only after the plug-ins that made them have been released.
    void DeleteTabs();
    // The "Host" menu, for the host's commands.
    QMenu *HostMenu() const { return m_hostMenu; }

private:
    void ShowNotification(const QString &title, const QString &text);

    QTabWidget *m_tabs; // central widget
    QMenu *m_hostMenu;  // child of the menu bar; the host's commands go here
};

} // namespace VarnelHost
