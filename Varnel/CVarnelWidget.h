#pragma once
#include <TqPluginAPI/IAbstractWidget.h>

#include <QObject>
#include <QPointer>

namespace VarnelUI {

class QAlarmEventMainWnd;
class ResourceManagerList;

// The alarm-centre tab provider. It builds the main window when the host asks for it and hands
// it over: the host owns the window from then on, and this object never deletes it. Constructing
// it fills the module table. GUI thread only.
class CVarnelWidget : public QObject, public TqPluginAPI::IAbstractWidget
{
    Q_OBJECT

public:
    // The list is borrowed from the plug-in object and outlives this object.
    explicit CVarnelWidget(ResourceManagerList *resourceManagers, QObject *parent = nullptr);
    ~CVarnelWidget() override;

    std::string GetName() override;
    // The live main window; when there is none (first call, or the host deleted it) the module
    // table is filled again and a new parentless window is built.
    QWidget *GetWidget() override;
    QString GetTitle() override;
    QIcon GetIcon() override;
    QString GetDescription() override;
    QString GetIconPath() override;
    QString GetSmallIconPath() override;
    QString GetTabName() override;
    QIcon GetSmallIcon() override;
    QString GetModuleTitle() override;
    // The tab's pictures always come from the "White" skin, whatever skin the client runs.
    QIcon GetTabIcon() override;
    QString GetToolTip() override;
    QVariant GetProperty() override;
    bool IsWidgetCreated() override;

private:
    ResourceManagerList *m_resourceManagers;
    QPointer<QAlarmEventMainWnd> m_mainWnd; // owned by the host once handed over
};

} // namespace VarnelUI
