#include "CVarnelWidget.h"

#include "ModuleTable.h"
#include "QAlarmEventMainWnd.h"

#include <QCoreApplication>

namespace VarnelUI {

namespace {

const char kTabIconFolder[] = "./Skin/White/VarnelUI/";

QString tabIconPath(const char *file)
{
    return QLatin1String(kTabIconFolder) + QLatin1String(file);
}

QString moduleTitle()
{
    return QCoreApplication::translate("QObject", "Varnel-MODULE");
}

} // namespace

CVarnelWidget::CVarnelWidget(ResourceManagerList *resourceManagers, QObject *parent)
    : QObject(parent)
    , m_resourceManagers(resourceManagers)
{
    FillModuleTable(m_resourceManagers, &ModuleTable::Global());
}

CVarnelWidget::~CVarnelWidget() = default;

std::string CVarnelWidget::GetName()
{
    return "VarnelUI";
}

QWidget *CVarnelWidget::GetWidget()
{
    if (m_mainWnd)
        return m_mainWnd;
    // The host may have handed over more resource managers since the last window was built.
    FillModuleTable(m_resourceManagers, &ModuleTable::Global());
    m_mainWnd = new QAlarmEventMainWnd; // parentless: the host takes ownership
    m_mainWnd->SetResourceManagerList(m_resourceManagers);
    return m_mainWnd;
}

QString CVarnelWidget::GetTitle()
{
    return moduleTitle();
}

QIcon CVarnelWidget::GetIcon()
{
    return QIcon();
}

QString CVarnelWidget::GetDescription()
{
    return tr("Varnel details");
}

QString CVarnelWidget::GetIconPath()
{
    return tabIconPath("log.png");
}

QString CVarnelWidget::GetSmallIconPath()
{
    return tabIconPath("log.png");
}

QString CVarnelWidget::GetTabName()
{
    return QStringLiteral("VarnelTabName");
}

QIcon CVarnelWidget::GetSmallIcon()
{
    return QIcon();
}

QString CVarnelWidget::GetModuleTitle()
{
    return moduleTitle();
}

QIcon CVarnelWidget::GetTabIcon()
{
    const QPixmap selected(tabIconPath("logo-p.png"));
    QIcon icon;
    icon.addPixmap(QPixmap(tabIconPath("logo-n.png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(selected, QIcon::Active, QIcon::Off);
    icon.addPixmap(selected, QIcon::Selected, QIcon::Off);
    return icon;
}

QString CVarnelWidget::GetToolTip()
{
    return QString();
}

QVariant CVarnelWidget::GetProperty()
{
    return QVariant();
}

bool CVarnelWidget::IsWidgetCreated()
{
    return !m_mainWnd.isNull();
}

} // namespace VarnelUI
