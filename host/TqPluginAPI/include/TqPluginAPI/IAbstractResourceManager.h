#pragma once
#include "TqPluginAPIGlobal.h"

#include <string>

namespace TqPluginAPI {

// A host service registry handed to plug-ins before their UI is built. Owned by the host.
class TQPLUGINAPI_EXPORT IAbstractResourceManager
{
public:
    virtual std::string GetName() = 0;
    virtual ~IAbstractResourceManager();
};

} // namespace TqPluginAPI
