#pragma once
#include <TqPluginAPI/IRanzManager.h>

#include <array>
#include <atomic>

namespace TqPluginAPI {

// The host's plug-in manager. The shell and the test kit register the host modules in their
// getter slots; an empty slot hands out null, as the host does for a module it lacks.
class RanzPluginManager : public IRanzManager
{
public:
    static constexpr int kFirstSlot = 2;
    static constexpr int kSlotCount = 54;

    explicit RanzPluginManager(std::string name = "RanzPluginManager");

    // Puts a host module (borrowed, never freed here) into a getter slot; null empties it.
    void SetModule(int slot, void *module);
    void *module(int slot) const;

    std::string GetName() override { return m_name; }
    BvSdk::IBvSDKEntity *GetBvSdkEntity() override
    {
        return static_cast<BvSdk::IBvSDKEntity *>(module(2));
    }
    void *GetRanzSlot3() override { return module(3); }
    void *GetRanzSlot4() override { return module(4); }
    void *GetRanzSlot5() override { return module(5); }
    void *GetRanzSlot6() override { return module(6); }
    void *GetRanzSlot7() override { return module(7); }
    void *GetRanzSlot8() override { return module(8); }
    KelvoLogic::IDeviceManager *GetDeviceManager() override
    {
        return static_cast<KelvoLogic::IDeviceManager *>(module(9));
    }
    void *GetRanzSlot10() override { return module(10); }
    void *GetRanzSlot11() override { return module(11); }
    void *GetRanzSlot12() override { return module(12); }
    Rkm::IRecordPrepareModule *GetRecordPrepareModule() override
    {
        return static_cast<Rkm::IRecordPrepareModule *>(module(13));
    }
    void *GetRanzSlot14() override { return module(14); }
    void *GetRanzSlot15() override { return module(15); }
    KelvoModel::ACSUserDataManager *GetACSUserDataManager() override
    {
        return static_cast<KelvoModel::ACSUserDataManager *>(module(16));
    }
    void *GetRanzSlot17() override { return module(17); }
    void *GetRanzSlot18() override { return module(18); }
    Rkm::IRenderComponent *GetRenderModule() override
    {
        return static_cast<Rkm::IRenderComponent *>(module(19));
    }
    void *GetRanzSlot20() override { return module(20); }
    Rkm::IRealStreamComponent *GetRealStreamModule() override
    {
        return static_cast<Rkm::IRealStreamComponent *>(module(21));
    }
    void *GetRanzSlot22() override { return module(22); }
    Rkm::ITalkStreamComponent *GetTalkStreamModule() override
    {
        return static_cast<Rkm::ITalkStreamComponent *>(module(23));
    }
    void *GetRanzSlot24() override { return module(24); }
    TqPluginAPI::IUserInfoProvider *GetUserInfoProvider() override
    {
        return static_cast<TqPluginAPI::IUserInfoProvider *>(module(25));
    }
    void *GetRanzSlot26() override { return module(26); }
    void *GetRanzSlot27() override { return module(27); }
    Rkm::ILocalRecordModule *GetLocalRecordModule() override
    {
        return static_cast<Rkm::ILocalRecordModule *>(module(28));
    }
    void *GetRanzSlot29() override { return module(29); }
    Rkm::IIvsDrawComponent *GetIvsDrawModule() override
    {
        return static_cast<Rkm::IIvsDrawComponent *>(module(30));
    }
    void *GetRanzSlot31() override { return module(31); }
    Rkm::IPlaybackComponent *GetPlaybackModule() override
    {
        return static_cast<Rkm::IPlaybackComponent *>(module(32));
    }
    void *GetRanzSlot33() override { return module(33); }
    Rkm::CQueryComponent *GetQueryModule() override
    {
        return static_cast<Rkm::CQueryComponent *>(module(34));
    }
    void *GetRanzSlot35() override { return module(35); }
    void *GetRanzSlot36() override { return module(36); }
    void *GetRanzSlot37() override { return module(37); }
    void *GetRanzSlot38() override { return module(38); }
    void *GetRanzSlot39() override { return module(39); }
    void *GetRanzSlot40() override { return module(40); }
    void *GetRanzSlot41() override { return module(41); }
    void *GetRanzSlot42() override { return module(42); }
    tagSplitInfo *GetSplitInfoTable() override { return static_cast<tagSplitInfo *>(module(43)); }
    void *GetRanzSlot44() override { return module(44); }
    void *GetRanzSlot45() override { return module(45); }
    void *GetRanzSlot46() override { return module(46); }
    QPicAccessCtrl *GetPicAccessCtrl() override
    {
        return static_cast<QPicAccessCtrl *>(module(47));
    }
    void *GetRanzSlot48() override { return module(48); }
    void *GetRanzSlot49() override { return module(49); }
    void *GetRanzSlot50() override { return module(50); }
    void *GetRanzSlot51() override { return module(51); }
    void *GetRanzSlot52() override { return module(52); }
    void *GetRanzSlot53() override { return module(53); }

private:
    std::string m_name;
    std::array<std::atomic<void *>, kSlotCount> m_modules{};
};

} // namespace TqPluginAPI
