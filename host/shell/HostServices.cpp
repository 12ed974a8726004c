/*
 * Answers the resource manager query with a single entry, the plug-in manager.
 */
#include "HostServices.h"

namespace VarnelHost {

std::vector<TqPluginAPI::IAbstractResourceManager *> HostServices::ResourceManagers()
{
    return {&m_pluginManager};
}

} // namespace VarnelHost
