#include "CVarnelUI.h"

#include "CVarnelWidget.h"

namespace VarnelUI {

CVarnelUI::CVarnelUI(ResourceManagerList *resourceManagers)
    : m_resourceManagers(resourceManagers)
{
}

CVarnelUI::~CVarnelUI() = default;

TqPluginAPI::IAbstractWidget *CVarnelUI::GetWidget()
{
    if (m_widgets.isEmpty())
        m_widgets.append(new CVarnelWidget(m_resourceManagers));
    return m_widgets.first();
}

TqPluginAPI::IAbstractWidget *CVarnelUI::FindWidget(const std::string &name)
{
    for (CVarnelWidget *widget : qAsConst(m_widgets)) {
        if (widget && widget->GetName() == name)
            return widget;
    }
    return nullptr;
}

void CVarnelUI::ClearWidgets()
{
    for (CVarnelWidget *widget : qAsConst(m_widgets))
        delete widget;
    m_widgets.clear();
}

} // namespace VarnelUI
