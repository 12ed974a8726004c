/*
 * Gives record panes their common helpers: a playback-right check that tells the operator about a
 * refusal, a filter for render port events, and the hookup of the IVS overlay to a render port.
 */
#include "RecordPaneHost.h"

#include "ModuleTable.h"

#include <Rkm/IIvsDrawComponent.h>
#include <Rkm/IRenderComponent.h>
#include <SystemCommon/QCommon.h>
#include <SystemCommon/QSystem.h>

#include <QCoreApplication>

namespace VarnelUI {

namespace {
constexpr int kChannelPlaybackRight = 64;
} // namespace

bool checkChannelRight(const QString &cameraId, const char *context)
{
    if (QCommon::CheckChannelRight(cameraId.toLocal8Bit().constData(), kChannelPlaybackRight))
        return true;
    ModuleTable::NotifyMessage(QString(),
                               QCoreApplication::translate(context,
                                                           "You do not have the channel right."),
                               1);
    return false;
}

// result is meant for the caller's own return: -1 for a missing pointer, 0 otherwise, even when
// the event is of another category and the function returns false.
bool isPortEventFor(const Rkm::RenderEventInfo *info, const void *user, int &result)
{
    result = !info || !user ? -1 : 0;
    return result == 0 && info->iCategory == Rkm::kRenderEventCategoryPort;
}

Rkm::IIvsDrawComponent *ivsDrawComponent()
{
    return ModuleTable::IvsDrawModule();
}

void attachIvsOverlay(Rkm::IRenderComponent *render, int port, uintptr_t hWnd)
{
    Rkm::IIvsDrawComponent *ivs = ivsDrawComponent();
    QSystem *settings = QSystem::GetInstance();
    if (!render || !ivs || !settings || !settings->IsIVSShowEnabled())
        return;
    // Attached before the hooks are set. The first hook gets a user value of its own per port, the
    // other two the component itself.
    ivs->Attach(port, hWnd, render->GetRenderContext(port), 0);
    render->SetOverlayHook2(port, ivs->GetHook2(), ivs);
    render->SetOverlayHook3(port, ivs->GetHook3(), ivs);
    render->SetOverlayHook(port, ivs->GetHook1(), ivs->GetHookUser(port));
}

} // namespace VarnelUI
