#pragma once
#include "TqPluginAPIGlobal.h"

#include <string>

namespace TqPluginAPI {

class IAbstractWidget;

// A plug-in's UI object: hands out its tab providers.
class TQPLUGINAPI_EXPORT IAbstractUI
{
public:
    virtual ~IAbstractUI();
    virtual IAbstractWidget *GetWidget() = 0;
    virtual IAbstractWidget *FindWidget(const std::string &name) = 0;
};

} // namespace TqPluginAPI
