/*
 * Gives the UI one place to reach host modules through the managers registered with it. Each
 * module getter names a member function of the manager interface and passes it to GetRanzModule,
 * which finds the manager, checks its type and makes the call. Nothing is cached on the way, so a
 * getter reflects the list as it stands at that moment. Managers therefore have to be added before
 * a getter can return anything but null.
 */
#pragma once
#include <TqPluginAPI/IRanzManager.h>

#include <string>
#include <vector>

namespace VarnelUI {

// The host's resource managers as the host handed them over, in order and without duplicates.
// The managers are borrowed from the host and never freed here. GUI thread only.
class ResourceManagerList
{
public:
    using Ranz = TqPluginAPI::IRanzManager;

    // False, and no change, when the same pointer is already listed. A null pointer is listed
    // once like any other.
    bool AddResourceManager(TqPluginAPI::IAbstractResourceManager *manager);
    // The first manager whose name is exactly `name` (case-sensitive); null entries are skipped.
    TqPluginAPI::IAbstractResourceManager *FindResourceManager(const std::string &name) const;
    // Forgets the managers. Module getters return null afterwards until a suitable manager is
    // added again, but pointers handed out earlier are not reset.
    void Clear();

    // The getter family: one host module from the manager named "RanzPluginManager". Null when
    // that manager is missing, is not an IRanzManager, or hands out nothing.
    template <class T>
    T *GetRanzModule(T *(Ranz::*getter)()) const
    {
        // Looked up anew on every call, by a linear search with name comparisons; code that needs
        // a module repeatedly in a loop can fetch it once beforehand.
        Ranz *manager = ranzManager();
        // The getter is called through a member pointer, which still dispatches virtually when the
        // function is virtual.
        return manager ? (manager->*getter)() : nullptr;
    }

    // T is deduced from the getter's return type, here tagSplitInfo, so the result needs no cast.
    // A getter whose declared type differs from the interface's fails to compile unless the
    // pointer converts implicitly.
    tagSplitInfo *GetSplitInfoTable() const { return GetRanzModule(&Ranz::GetSplitInfoTable); }
    QPicAccessCtrl *GetPicAccessCtrl() const { return GetRanzModule(&Ranz::GetPicAccessCtrl); }
    // For the void pointer getters T is void: the compiler checks nothing about the module's type,
    // and the caller must know it before casting.
    void *GetRanzSlot48() const { return GetRanzModule(&Ranz::GetRanzSlot48); }
    void *GetRanzSlot52() const { return GetRanzModule(&Ranz::GetRanzSlot52); }
    void *GetRanzSlot53() const { return GetRanzModule(&Ranz::GetRanzSlot53); }
    BvSdk::IBvSDKEntity *GetBvSdkEntity() const { return GetRanzModule(&Ranz::GetBvSdkEntity); }
    void *GetRanzSlot3() const { return GetRanzModule(&Ranz::GetRanzSlot3); }
    void *GetRanzSlot4() const { return GetRanzModule(&Ranz::GetRanzSlot4); }
    void *GetRanzSlot5() const { return GetRanzModule(&Ranz::GetRanzSlot5); }
    void *GetRanzSlot6() const { return GetRanzModule(&Ranz::GetRanzSlot6); }
    void *GetRanzSlot7() const { return GetRanzModule(&Ranz::GetRanzSlot7); }
    void *GetRanzSlot8() const { return GetRanzModule(&Ranz::GetRanzSlot8); }
    TqPluginAPI::IUserInfoProvider *GetUserInfoProvider() const
    {
        return GetRanzModule(&Ranz::GetUserInfoProvider);
    }
    void *GetRanzSlot26() const { return GetRanzModule(&Ranz::GetRanzSlot26); }
    Rkm::IRenderComponent *GetRenderModule() const { return GetRanzModule(&Ranz::GetRenderModule); }
    void *GetRanzSlot20() const { return GetRanzModule(&Ranz::GetRanzSlot20); }
    Rkm::IIvsDrawComponent *GetIvsDrawModule() const
    {
        return GetRanzModule(&Ranz::GetIvsDrawModule);
    }
    void *GetRanzSlot31() const { return GetRanzModule(&Ranz::GetRanzSlot31); }
    Rkm::IRealStreamComponent *GetRealStreamModule() const
    {
        return GetRanzModule(&Ranz::GetRealStreamModule);
    }
    void *GetRanzSlot22() const { return GetRanzModule(&Ranz::GetRanzSlot22); }
    Rkm::CQueryComponent *GetQueryModule() const { return GetRanzModule(&Ranz::GetQueryModule); }
    Rkm::IPlaybackComponent *GetPlaybackModule() const
    {
        return GetRanzModule(&Ranz::GetPlaybackModule);
    }
    void *GetRanzSlot33() const { return GetRanzModule(&Ranz::GetRanzSlot33); }
    void *GetRanzSlot35() const { return GetRanzModule(&Ranz::GetRanzSlot35); }
    void *GetRanzSlot36() const { return GetRanzModule(&Ranz::GetRanzSlot36); }
    Rkm::ITalkStreamComponent *GetTalkStreamModule() const
    {
        return GetRanzModule(&Ranz::GetTalkStreamModule);
    }
    void *GetRanzSlot24() const { return GetRanzModule(&Ranz::GetRanzSlot24); }
    void *GetRanzSlot37() const { return GetRanzModule(&Ranz::GetRanzSlot37); }
    void *GetRanzSlot38() const { return GetRanzModule(&Ranz::GetRanzSlot38); }
    void *GetRanzSlot27() const { return GetRanzModule(&Ranz::GetRanzSlot27); }
    Rkm::ILocalRecordModule *GetLocalRecordModule() const
    {
        return GetRanzModule(&Ranz::GetLocalRecordModule);
    }
    void *GetRanzSlot29() const { return GetRanzModule(&Ranz::GetRanzSlot29); }
    void *GetRanzSlot39() const { return GetRanzModule(&Ranz::GetRanzSlot39); }
    void *GetRanzSlot40() const { return GetRanzModule(&Ranz::GetRanzSlot40); }
    void *GetRanzSlot41() const { return GetRanzModule(&Ranz::GetRanzSlot41); }
    // As with the other getters, null has to be expected here. This class neither stores nor frees
    // the module it returns.
    KelvoLogic::IDeviceManager *GetDeviceManager() const
    {
        return GetRanzModule(&Ranz::GetDeviceManager);
    }
    Rkm::IRecordPrepareModule *GetRecordPrepareModule() const
    {
        return GetRanzModule(&Ranz::GetRecordPrepareModule);
    }
    void *GetRanzSlot14() const { return GetRanzModule(&Ranz::GetRanzSlot14); }
    void *GetRanzSlot17() const { return GetRanzModule(&Ranz::GetRanzSlot17); }
    void *GetRanzSlot18() const { return GetRanzModule(&Ranz::GetRanzSlot18); }
    void *GetRanzSlot12() const { return GetRanzModule(&Ranz::GetRanzSlot12); }
    void *GetRanzSlot10() const { return GetRanzModule(&Ranz::GetRanzSlot10); }
    void *GetRanzSlot11() const { return GetRanzModule(&Ranz::GetRanzSlot11); }
    void *GetRanzSlot15() const { return GetRanzModule(&Ranz::GetRanzSlot15); }
    KelvoModel::ACSUserDataManager *GetACSUserDataManager() const
    {
        return GetRanzModule(&Ranz::GetACSUserDataManager);
    }

private:
    // Only the first manager with the matching name is considered. If that one is not an
    // IRanzManager the result is null, even if a later entry with the same name would be.
    TqPluginAPI::IRanzManager *ranzManager() const;

    // In order of registration, which decides between managers of the same name. May contain a
    // null entry, so loops over it must test before use.
    std::vector<TqPluginAPI::IAbstractResourceManager *> m_managers;
};

} // namespace VarnelUI
