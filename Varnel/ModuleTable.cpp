#include "ModuleTable.h"

#include "ResourceManagerList.h"

#include <TqGui/TqMessageNotify.h>

namespace VarnelUI {

namespace {

ModuleTable g_moduleTable;

bool isValidIndex(int index)
{
    return index >= 0 && index < ModuleTable::kEntryCount;
}

template <auto Getter>
void *entryFrom(const ResourceManagerList &list)
{
    return (list.*Getter)();
}

struct FillRow
{
    int index;
    void *(*get)(const ResourceManagerList &list);
};

using L = ResourceManagerList;

// Index and getter of every entry, in the order the host's getters are called: one entry a
// line, so that the order reads down the list.
// clang-format off
const FillRow kFillOrder[] = {
    {18, &entryFrom<&L::GetBvSdkEntity>},
    {19, &entryFrom<&L::GetRanzSlot3>},
    {20, &entryFrom<&L::GetRanzSlot4>},
    {21, &entryFrom<&L::GetRanzSlot5>},
    {22, &entryFrom<&L::GetRanzSlot6>},
    {23, &entryFrom<&L::GetRanzSlot7>},
    {24, &entryFrom<&L::GetRanzSlot8>},
    {25, &entryFrom<&L::GetUserInfoProvider>},
    {26, &entryFrom<&L::GetRanzSlot26>},
    {27, &entryFrom<&L::GetRenderModule>},
    {28, &entryFrom<&L::GetRanzSlot20>},
    {29, &entryFrom<&L::GetIvsDrawModule>},
    {30, &entryFrom<&L::GetRanzSlot31>},
    {31, &entryFrom<&L::GetRealStreamModule>},
    {32, &entryFrom<&L::GetRanzSlot22>},
    {33, &entryFrom<&L::GetQueryModule>},
    {34, &entryFrom<&L::GetPlaybackModule>},
    {35, &entryFrom<&L::GetRanzSlot33>},
    {36, &entryFrom<&L::GetRanzSlot35>},
    {37, &entryFrom<&L::GetRanzSlot36>},
    {38, &entryFrom<&L::GetTalkStreamModule>},
    {39, &entryFrom<&L::GetRanzSlot24>},
    {40, &entryFrom<&L::GetRanzSlot37>},
    {41, &entryFrom<&L::GetRanzSlot38>},
    {42, &entryFrom<&L::GetRanzSlot27>},
    {43, &entryFrom<&L::GetLocalRecordModule>},
    {44, &entryFrom<&L::GetRanzSlot29>},
    {45, &entryFrom<&L::GetRanzSlot39>},
    {46, &entryFrom<&L::GetRanzSlot40>},
    {47, &entryFrom<&L::GetRanzSlot41>},
    {48, &entryFrom<&L::GetDeviceManager>},
    {49, &entryFrom<&L::GetRecordPrepareModule>},
    {50, &entryFrom<&L::GetRanzSlot14>},
    {51, &entryFrom<&L::GetRanzSlot17>},
    {52, &entryFrom<&L::GetRanzSlot18>},
    {53, &entryFrom<&L::GetRanzSlot12>},
    {54, &entryFrom<&L::GetRanzSlot10>},
    {55, &entryFrom<&L::GetRanzSlot11>},
    {56, &entryFrom<&L::GetRanzSlot15>},
    {4, &entryFrom<&L::GetSplitInfoTable>},
    {9, &entryFrom<&L::GetRanzSlot48>},
    {8, &entryFrom<&L::GetPicAccessCtrl>},
    {57, &entryFrom<&L::GetACSUserDataManager>},
    {14, &entryFrom<&L::GetRanzSlot53>},
    {13, &entryFrom<&L::GetRanzSlot52>},
};
// clang-format on

} // namespace

ModuleTable::~ModuleTable()
{
    for (std::atomic<void *> &entry : m_entries)
        entry.store(nullptr, std::memory_order_release);
}

ModuleTable &ModuleTable::Global()
{
    return g_moduleTable;
}

void *ModuleTable::Entry(int index) const
{
    if (!isValidIndex(index))
        return nullptr;
    return m_entries[size_t(index)].load(std::memory_order_acquire);
}

void ModuleTable::SetEntry(int index, void *module)
{
    if (isValidIndex(index))
        m_entries[size_t(index)].store(module, std::memory_order_release);
}

tagSplitInfo *ModuleTable::SplitInfoTable()
{
    return globalEntry<tagSplitInfo>(SplitInfoTableIndex);
}

QPicAccessCtrl *ModuleTable::PicAccessCtrl()
{
    return globalEntry<QPicAccessCtrl>(PicAccessCtrlIndex);
}

BvSdk::IBvSDKEntity *ModuleTable::BvSdkEntity()
{
    return globalEntry<BvSdk::IBvSDKEntity>(BvSdkEntityIndex);
}

TqPluginAPI::IUserInfoProvider *ModuleTable::UserInfoProvider()
{
    return globalEntry<TqPluginAPI::IUserInfoProvider>(UserInfoProviderIndex);
}

Rkm::IRenderComponent *ModuleTable::RenderModule()
{
    return globalEntry<Rkm::IRenderComponent>(RenderModuleIndex);
}

Rkm::IIvsDrawComponent *ModuleTable::IvsDrawModule()
{
    return globalEntry<Rkm::IIvsDrawComponent>(IvsDrawModuleIndex);
}

Rkm::IRealStreamComponent *ModuleTable::RealStreamModule()
{
    return globalEntry<Rkm::IRealStreamComponent>(RealStreamModuleIndex);
}

Rkm::CQueryComponent *ModuleTable::QueryModule()
{
    return globalEntry<Rkm::CQueryComponent>(QueryModuleIndex);
}

Rkm::IPlaybackComponent *ModuleTable::PlaybackModule()
{
    return globalEntry<Rkm::IPlaybackComponent>(PlaybackModuleIndex);
}

Rkm::ITalkStreamComponent *ModuleTable::TalkStreamModule()
{
    return globalEntry<Rkm::ITalkStreamComponent>(TalkStreamModuleIndex);
}

Rkm::ILocalRecordModule *ModuleTable::LocalRecordModule()
{
    return globalEntry<Rkm::ILocalRecordModule>(LocalRecordModuleIndex);
}

KelvoLogic::IDeviceManager *ModuleTable::DeviceManager()
{
    return globalEntry<KelvoLogic::IDeviceManager>(DeviceManagerIndex);
}

Rkm::IRecordPrepareModule *ModuleTable::RecordPrepareModule()
{
    return globalEntry<Rkm::IRecordPrepareModule>(RecordPrepareModuleIndex);
}

KelvoModel::ACSUserDataManager *ModuleTable::ACSUserDataManager()
{
    return globalEntry<KelvoModel::ACSUserDataManager>(ACSUserDataManagerIndex);
}

void ModuleTable::NotifyMessage(const QString &title, const QString &text, int kind)
{
    TqGUI::TqMessageNotify *notify = TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance();
    if (!notify)
        return;
    switch (kind) {
    case 2: notify->AddPictureNotification(title, text); break;
    case 3: notify->AddRecordNotification(title, text); break;
    case 4: notify->AddFileNotification(title, text); break;
    default: notify->AddTextNotification(text); break;
    }
}

bool FillModuleTable(ResourceManagerList *list, ModuleTable *table)
{
    if (!table)
        return true;
    for (const FillRow &row : kFillOrder)
        table->SetEntry(row.index, list ? row.get(*list) : nullptr);
    return true;
}

} // namespace VarnelUI
