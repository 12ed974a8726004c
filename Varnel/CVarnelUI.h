#pragma once
#include <TqPluginAPI/IAbstractUI.h>

#include <QVector>

namespace VarnelUI {

class CVarnelWidget;
class ResourceManagerList;

// The plug-in's UI object: hands the host its one tab provider. GUI thread only.
class CVarnelUI : public TqPluginAPI::IAbstractUI
{
public:
    // The list is borrowed from the plug-in object and outlives this object.
    explicit CVarnelUI(ResourceManagerList *resourceManagers);
    // Frees the vector only: ClearWidgets has deleted the tab providers before.
    ~CVarnelUI() override;

    // Creates the tab provider on the first call (which fills the module table); the same one
    // afterwards.
    TqPluginAPI::IAbstractWidget *GetWidget() override;
    // The tab provider whose name is exactly `name` (case-sensitive), or null.
    TqPluginAPI::IAbstractWidget *FindWidget(const std::string &name) override;
    // Deletes every tab provider; their main windows stay with the host.
    void ClearWidgets();

private:
    QVector<CVarnelWidget *> m_widgets; // owned: deleted by ClearWidgets
    ResourceManagerList *m_resourceManagers;
};

} // namespace VarnelUI
