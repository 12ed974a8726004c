#pragma once
#include "TqPluginAPIGlobal.h"

#include <cstddef>
#include <cstdint>

namespace TqPluginAPI {

// The host's record of the operator who is logged in (220 bytes).
struct UserInfoRecord
{
    int32_t iUserId = 0;
    // UTF-8, NUL-terminated when shorter than the field; read it bounded to the field.
    char szUserName[216] = {};
};
static_assert(sizeof(UserInfoRecord) == 220, "the host's user record is 220 bytes");
static_assert(offsetof(UserInfoRecord, szUserName) == 4, "the name starts at byte 4");

// The host's user-info provider: who is logged in. Safe to call from any thread.
class TQPLUGINAPI_EXPORT IUserInfoProvider
{
public:
    virtual ~IUserInfoProvider();
    // Fills the caller's record (zeroed by the caller); 0, or -1 for a null record.
    virtual int GetCurrentUserInfo(UserInfoRecord *info) = 0;
};

} // namespace TqPluginAPI
