#pragma once
#include <SystemCommon/QCommon.h>

namespace KelvoLogic {
class IDeviceManager;
}

namespace SystemCommon::Standin {

// The stand-in host's controls behind QCommon and the other device lookups of the common
// library. Every right is granted until it is taken away.
class SYSTEMCOMMON_EXPORT QCommonStandin
{
public:
    // Borrowed: the host keeps the manager alive until it sets another one or null.
    static void SetDeviceManager(KelvoLogic::IDeviceManager *deviceManager);
    static KelvoLogic::IDeviceManager *DeviceManager();

    static void SetDeviceUTCOffset(int64_t deviceId, int seconds);
    static void SetMenuRight(int menu, bool granted);
    static void SetChannelRight(const std::string &cameraId, int right, bool granted);
    // Forgets the offsets and grants every right again.
    static void ResetDeviceSettings();
};

} // namespace SystemCommon::Standin
