#include "RanzPluginManager.h"

#include <QtGlobal>

namespace TqPluginAPI {

RanzPluginManager::RanzPluginManager(std::string name)
    : m_name(std::move(name))
{
}

void RanzPluginManager::SetModule(int slot, void *module)
{
    Q_ASSERT(slot >= kFirstSlot && slot < kSlotCount);
    if (slot >= kFirstSlot && slot < kSlotCount)
        m_modules[size_t(slot)].store(module);
}

void *RanzPluginManager::module(int slot) const
{
    if (slot < kFirstSlot || slot >= kSlotCount)
        return nullptr;
    return m_modules[size_t(slot)].load();
}

} // namespace TqPluginAPI
