#pragma once
#include <TqPluginAPI/IRanzManager.h>

#include <QString>

#include <array>
#include <atomic>

namespace VarnelUI {

class ResourceManagerList;

// The host module pointers the module reaches by index, copied from the host's plug-in manager
// by FillModuleTable. The entries are borrowed from the host and never freed. Any thread may
// read an entry (the live view's stream callback does, on a host thread); only FillModuleTable
// writes, on the GUI thread. A null entry means the host has no such module: its reader skips
// the work that needs it.
class ModuleTable
{
public:
    static constexpr int kEntryCount = 60;

    // The indices that the module reads.
    enum Index : int {
        SplitInfoTableIndex = 4,
        PicAccessCtrlIndex = 8,
        BvSdkEntityIndex = 18,
        UserInfoProviderIndex = 25,
        RenderModuleIndex = 27,
        IvsDrawModuleIndex = 29,
        RealStreamModuleIndex = 31,
        QueryModuleIndex = 33,
        PlaybackModuleIndex = 34,
        TalkStreamModuleIndex = 38,
        LocalRecordModuleIndex = 43,
        DeviceManagerIndex = 48,
        RecordPrepareModuleIndex = 49,
        ACSUserDataManagerIndex = 57,
    };

    ModuleTable() = default;
    ~ModuleTable(); // every entry null again: the library is unloading
    ModuleTable(const ModuleTable &) = delete;
    ModuleTable &operator=(const ModuleTable &) = delete;

    // The module's one table, which every reader and FillModuleTable use.
    static ModuleTable &Global();

    // Any thread. Null for an index outside 0..59.
    void *Entry(int index) const;
    // GUI thread. An index outside 0..59 is ignored.
    void SetEntry(int index, void *module);

    // Typed reads of the global table; any thread; null while the host has no such module.
    static tagSplitInfo *SplitInfoTable();
    static QPicAccessCtrl *PicAccessCtrl();
    static BvSdk::IBvSDKEntity *BvSdkEntity();
    static TqPluginAPI::IUserInfoProvider *UserInfoProvider();
    static Rkm::IRenderComponent *RenderModule();
    static Rkm::IIvsDrawComponent *IvsDrawModule();
    static Rkm::IRealStreamComponent *RealStreamModule();
    static Rkm::CQueryComponent *QueryModule();
    static Rkm::IPlaybackComponent *PlaybackModule();
    static Rkm::ITalkStreamComponent *TalkStreamModule();
    static Rkm::ILocalRecordModule *LocalRecordModule();
    static KelvoLogic::IDeviceManager *DeviceManager();
    static Rkm::IRecordPrepareModule *RecordPrepareModule();
    static KelvoModel::ACSUserDataManager *ACSUserDataManager();

    // Shows a host notification: kind 2 picture, 3 record, 4 file (with title and text); any
    // other kind a plain text notification without the title. GUI thread.
    static void NotifyMessage(const QString &title, const QString &text, int kind);

private:
    template <class T>
    static T *globalEntry(Index index)
    {
        return static_cast<T *>(Global().Entry(index));
    }

    std::array<std::atomic<void *>, kEntryCount> m_entries{};
};

// Copies the 45 host modules of the plug-in manager in `list` into `table`, null results
// included, overwriting an earlier fill. No plug-in manager (or a null list): those entries
// become null. Returns true in every case. GUI thread.
bool FillModuleTable(ResourceManagerList *list, ModuleTable *table);

} // namespace VarnelUI
