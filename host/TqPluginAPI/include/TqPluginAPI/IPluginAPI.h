#pragma once
#include "TqPluginAPIGlobal.h"

#include <string>

namespace TqPluginAPI {

// Base of every plug-in object the host's plug-in manager loads.
class TQPLUGINAPI_EXPORT IPluginAPI
{
public:
    virtual ~IPluginAPI();
    virtual std::string GetPluginName() = 0;
};

} // namespace TqPluginAPI
