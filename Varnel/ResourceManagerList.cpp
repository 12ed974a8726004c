/*
 * Keeps the list behind the resource manager lookups, searching it from the front on each call.
 */
#include "ResourceManagerList.h"

#include <algorithm>

namespace VarnelUI {

bool ResourceManagerList::AddResourceManager(TqPluginAPI::IAbstractResourceManager *manager)
{
    if (std::find(m_managers.begin(), m_managers.end(), manager) != m_managers.end())
        return false;
    m_managers.push_back(manager);
    return true;
}

TqPluginAPI::IAbstractResourceManager *ResourceManagerList::FindResourceManager(
    const std::string &name) const
{
    for (TqPluginAPI::IAbstractResourceManager *manager : m_managers) {
        if (manager && manager->GetName() == name)
            return manager;
    }
    return nullptr;
}

void ResourceManagerList::Clear()
{
    // Swapping with an empty vector also gives up the storage, which clear() would keep. The
    // managers themselves are not deleted.
    std::vector<TqPluginAPI::IAbstractResourceManager *>().swap(m_managers);
}

TqPluginAPI::IRanzManager *ResourceManagerList::ranzManager() const
{
    // The cast gives null both for a missing manager and for one of another type.
    return dynamic_cast<TqPluginAPI::IRanzManager *>(FindResourceManager("RanzPluginManager"));
}

} // namespace VarnelUI
