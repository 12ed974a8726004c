#pragma once
#include <TqPluginAPI/IAbstractResourceManager.h>

#include <string>
#include <utility>

namespace VarnelTest {

// A resource manager that is not the plug-in manager, whatever name it answers.
class NamedResourceManager : public TqPluginAPI::IAbstractResourceManager
{
public:
    explicit NamedResourceManager(std::string name)
        : m_name(std::move(name))
    {
    }
    std::string GetName() override { return m_name; }

private:
    std::string m_name;
};

} // namespace VarnelTest
