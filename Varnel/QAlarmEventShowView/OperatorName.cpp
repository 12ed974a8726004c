#include "OperatorName.h"

#include "ModuleTable.h"

#include <TqPluginAPI/IUserInfoProvider.h>
#include <libtql/VkStr.h>

namespace VarnelUI {

QString ReadOperatorName()
{
    auto *provider = ModuleTable::UserInfoProvider(); // borrowed from the host
    if (!provider)
        return QString();
    TqPluginAPI::UserInfoRecord record;
    provider->GetCurrentUserInfo(&record);
    const size_t length = tql::VkStr::strnlen_x(record.szUserName, sizeof record.szUserName);
    return QString::fromUtf8(record.szUserName, static_cast<int>(length));
}

} // namespace VarnelUI
