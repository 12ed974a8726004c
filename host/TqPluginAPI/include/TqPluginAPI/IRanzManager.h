#pragma once
#include "IAbstractResourceManager.h"

namespace BvSdk {
class IBvSDKEntity;
}
namespace KelvoLogic {
class IDeviceManager;
}
namespace KelvoModel {
class ACSUserDataManager;
}
namespace Rkm {
class IRecordPrepareModule;
class IRenderComponent;
class IRealStreamComponent;
class ITalkStreamComponent;
class ILocalRecordModule;
class IIvsDrawComponent;
class IPlaybackComponent;
class CQueryComponent;
} // namespace Rkm
namespace TqPluginAPI {
class IUserInfoProvider;
}
struct tagSplitInfo;
class QPicAccessCtrl;

namespace TqPluginAPI {

// The host's plug-in manager, the resource manager named "RanzPluginManager". Each getter hands
// out one host module, owned by the host, or null where the host has none. Slots 0 and 1 are
// GetName and the destructor of IAbstractResourceManager.
class TQPLUGINAPI_EXPORT IRanzManager : public IAbstractResourceManager
{
public:
    ~IRanzManager() override;
    virtual BvSdk::IBvSDKEntity *GetBvSdkEntity() = 0;                   // slot 2
    virtual void *GetRanzSlot3() = 0;                                    // slot 3
    virtual void *GetRanzSlot4() = 0;                                    // slot 4
    virtual void *GetRanzSlot5() = 0;                                    // slot 5
    virtual void *GetRanzSlot6() = 0;                                    // slot 6
    virtual void *GetRanzSlot7() = 0;                                    // slot 7
    virtual void *GetRanzSlot8() = 0;                                    // slot 8
    virtual KelvoLogic::IDeviceManager *GetDeviceManager() = 0;          // slot 9
    virtual void *GetRanzSlot10() = 0;                                   // slot 10
    virtual void *GetRanzSlot11() = 0;                                   // slot 11
    virtual void *GetRanzSlot12() = 0;                                   // slot 12
    virtual Rkm::IRecordPrepareModule *GetRecordPrepareModule() = 0;     // slot 13
    virtual void *GetRanzSlot14() = 0;                                   // slot 14
    virtual void *GetRanzSlot15() = 0;                                   // slot 15
    virtual KelvoModel::ACSUserDataManager *GetACSUserDataManager() = 0; // slot 16
    virtual void *GetRanzSlot17() = 0;                                   // slot 17
    virtual void *GetRanzSlot18() = 0;                                   // slot 18
    virtual Rkm::IRenderComponent *GetRenderModule() = 0;                // slot 19
    virtual void *GetRanzSlot20() = 0;                                   // slot 20
    virtual Rkm::IRealStreamComponent *GetRealStreamModule() = 0;        // slot 21
    virtual void *GetRanzSlot22() = 0;                                   // slot 22
    virtual Rkm::ITalkStreamComponent *GetTalkStreamModule() = 0;        // slot 23
    virtual void *GetRanzSlot24() = 0;                                   // slot 24
    virtual TqPluginAPI::IUserInfoProvider *GetUserInfoProvider() = 0;   // slot 25
    virtual void *GetRanzSlot26() = 0;                                   // slot 26
    virtual void *GetRanzSlot27() = 0;                                   // slot 27
    virtual Rkm::ILocalRecordModule *GetLocalRecordModule() = 0;         // slot 28
    virtual void *GetRanzSlot29() = 0;                                   // slot 29
    virtual Rkm::IIvsDrawComponent *GetIvsDrawModule() = 0;              // slot 30
    virtual void *GetRanzSlot31() = 0;                                   // slot 31
    virtual Rkm::IPlaybackComponent *GetPlaybackModule() = 0;            // slot 32
    virtual void *GetRanzSlot33() = 0;                                   // slot 33
    virtual Rkm::CQueryComponent *GetQueryModule() = 0;                  // slot 34
    virtual void *GetRanzSlot35() = 0;                                   // slot 35
    virtual void *GetRanzSlot36() = 0;                                   // slot 36
    virtual void *GetRanzSlot37() = 0;                                   // slot 37
    virtual void *GetRanzSlot38() = 0;                                   // slot 38
    virtual void *GetRanzSlot39() = 0;                                   // slot 39
    virtual void *GetRanzSlot40() = 0;                                   // slot 40
    virtual void *GetRanzSlot41() = 0;                                   // slot 41
    virtual void *GetRanzSlot42() = 0;                                   // slot 42
    virtual tagSplitInfo *GetSplitInfoTable() = 0;                       // slot 43
    virtual void *GetRanzSlot44() = 0;                                   // slot 44
    virtual void *GetRanzSlot45() = 0;                                   // slot 45
    virtual void *GetRanzSlot46() = 0;                                   // slot 46
    virtual QPicAccessCtrl *GetPicAccessCtrl() = 0;                      // slot 47
    virtual void *GetRanzSlot48() = 0;                                   // slot 48
    virtual void *GetRanzSlot49() = 0;                                   // slot 49
    virtual void *GetRanzSlot50() = 0;                                   // slot 50
    virtual void *GetRanzSlot51() = 0;                                   // slot 51
    virtual void *GetRanzSlot52() = 0;                                   // slot 52
    virtual void *GetRanzSlot53() = 0;                                   // slot 53
};

} // namespace TqPluginAPI
