#pragma once
#include <libtql/VkStr.h>

#include <cstdint>
#include <string>

// The device manager's records. All of them are plain data: callers may zero them before a
// lookup, and a failed lookup leaves them as they were.

namespace KelvoLogic {

// Logic message types.
constexpr int32_t kLogicMsgDeviceDeleted = 1020; // answers a delete request (OnLogicResponse)
constexpr int32_t kLogicMsgDeviceOnlineChanged
    = 1040; // a device went online or offline (OnLogicNotify)

// Unit types of a device's channels.
constexpr int32_t kUnitTypeVideo = 1;
constexpr int32_t kUnitTypePlatformVideo = 6; // video channels of platform devices (types 12, 19)

// Channel states.
constexpr int32_t kChannelStateUnknown = 0;
constexpr int32_t kChannelStateOffline = 1;
constexpr int32_t kChannelStateOpenable = 2; // the channel's video may be opened

constexpr size_t kNameSize = 128; // UTF-8, including the terminating NUL

// Reads a fixed-size name field, stopping at its NUL or at the field's end.
inline std::string ReadNameField(const char (&field)[kNameSize])
{
    return std::string(field, tql::VkStr::strnlen_x(field, kNameSize));
}

// One device, as GetDeviceInfo fills it.
struct DeviceInfo
{
    int64_t iDeviceId = 0;
    int32_t iDeviceType = 0;
    int32_t iChannelCount = 0; // channels of every unit type
    bool bOnline = false;
    char szName[kNameSize] = {}; // display name, UTF-8; read it with Name()

    std::string Name() const { return ReadNameField(szName); }
};

// One channel, as GetChannelInfo fills it. Channel ids are unique across all devices; the
// channel number counts within the device.
struct ChannelInfo
{
    int64_t iChannelId = 0;
    int64_t iDeviceId = 0;
    int32_t iChannelNo = 0;
    int32_t iUnitType = 0;
    int32_t iState = kChannelStateUnknown;
    int32_t iStreamCount = 0;
    char szName[kNameSize] = {}; // display name, UTF-8; read it with Name()

    std::string Name() const { return ReadNameField(szName); }
};

// What the device manager tells its observers.
struct LogicMessage
{
    int32_t iMsgType = 0; // kLogicMsgDeviceDeleted or kLogicMsgDeviceOnlineChanged
    int32_t iResult = 0;  // 0 when the request succeeded
    int64_t iDeviceId = 0;
    bool bOnline = false; // the new state, for kLogicMsgDeviceOnlineChanged
};

} // namespace KelvoLogic
