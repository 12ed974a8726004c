#pragma once
#include "TqPluginAPIGlobal.h"

#include <QIcon>
#include <QString>
#include <QVariant>

#include <string>

class QWidget;

namespace TqPluginAPI {

// A tab provider: the host asks it for the widget it shows as a tab, and for the tab's texts.
class TQPLUGINAPI_EXPORT IAbstractWidget
{
public:
    virtual ~IAbstractWidget();
    virtual std::string GetName() = 0;
    // The host takes ownership of the widget it receives.
    virtual QWidget *GetWidget() = 0;
    virtual QString GetTitle() = 0;
    virtual QIcon GetIcon() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetIconPath() = 0;
    virtual QString GetSmallIconPath() = 0;
    virtual QString GetTabName() = 0;
    virtual QIcon GetSmallIcon() = 0;
    virtual QString GetModuleTitle() = 0;
    virtual QIcon GetTabIcon() = 0;
    virtual QString GetToolTip() = 0;
    virtual QVariant GetProperty() = 0;
    virtual bool IsWidgetCreated() = 0;
};

} // namespace TqPluginAPI
