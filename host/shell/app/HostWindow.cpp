#include "HostWindow.h"

#include <TqGui/TqMessageNotify.h>
#include <TqPluginAPI/IAbstractWidget.h>

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace VarnelHost {

namespace {
constexpr int kNotificationMs = 5000;
}

HostWindow::HostWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_tabs(new QTabWidget(this))
    , m_hostMenu(menuBar()->addMenu(tr("&Host")))
{
    setWindowTitle(tr("Varnel host"));
    setCentralWidget(m_tabs);
    m_tabs->setDocumentMode(true);

    QAction *quit = m_hostMenu->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    // Notifications may be added on any thread and while the plug-in is inside a call of its
    // own: the window shows them from its event loop.
    auto *notify = TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance();
    connect(
        notify, &TqGUI::TqMessageNotify::SignalNotificationAdded, this,
        [this](TqGUI::TqMessageNotify::Kind, const QString &title, const QString &text) {
            ShowNotification(title, text);
        },
        Qt::QueuedConnection);
    // Made now, so the tab's size does not change when the first notification comes.
    statusBar();
}

HostWindow::~HostWindow() = default;

void HostWindow::AddTab(TqPluginAPI::IAbstractWidget &provider, QWidget *page)
{
    const int index = m_tabs->addTab(page, provider.GetTabIcon(), provider.GetTitle());
    m_tabs->tabBar()->setTabData(index, provider.GetTabName());
    const QString tip = provider.GetToolTip();
    m_tabs->setTabToolTip(index, tip.isEmpty() ? provider.GetDescription() : tip);
}

void HostWindow::DeleteTabs()
{
    while (m_tabs->count() > 0) {
        QWidget *page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
}

void HostWindow::ShowNotification(const QString &title, const QString &text)
{
    statusBar()->showMessage(title.isEmpty() ? text : title + QStringLiteral(": ") + text,
                             kNotificationMs);
}

} // namespace VarnelHost
