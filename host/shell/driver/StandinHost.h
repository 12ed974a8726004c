#pragma once
#include "StandinModules.h"

#include <RanzPluginManager.h>
#include <UserInfoProvider.h>
#include <ivs/IvsDrawComponent.h>
#include <localrecord/RecordPrepareModule.h>
#include <playback/PlaybackComponent.h>
#include <render/RenderComponent.h>

#include <SystemCommon/QPicAccessCtrl.h>

#include <vector>

namespace TqPluginAPI {
class IAbstractResourceManager;
}

namespace VarnelHost {

// The stand-in host's services for one run of the shell or one test: the plug-in manager named
// "RanzPluginManager" with the host modules registered in its getter slots, and the list of
// resource managers that the host hands to a client plug-in. Each host module the stand-in gains
// is created and registered here, so the shell and the test kit start from the same host.
// Must outlive the plug-in's use of it: shut the plug-in down before destroying the services.
class StandinHost
{
public:
    // The operator is the login name until UserInfo().SetUserName.
    StandinHost();

    StandinHost(const StandinHost &) = delete;
    StandinHost &operator=(const StandinHost &) = delete;

    TqPluginAPI::RanzPluginManager &PluginManager() { return m_pluginManager; }
    // The user-info provider, in getter slot 25.
    TqPluginAPI::UserInfoProvider &UserInfo() { return m_userInfo; }
    // The device manager (getter slot 9), the real-stream component (slot 21), the alarm
    // services and the host settings.
    StandinModules &Modules() { return m_modules; }
    // The media components: render (getter slot 19), IVS draw (30) and playback (32).
    Rkm::Standin::RenderComponent &Render() { return m_render; }
    Rkm::Standin::IvsDrawComponent &IvsDraw() { return m_ivsDraw; }
    Rkm::Standin::PlaybackComponent &Playback() { return m_playback; }
    // The record-prepare module (getter slot 13) and the snapshot controller (slot 47); the
    // local-record module (slot 28) is one of Modules().
    Rkm::Standin::RecordPrepareModule &RecordPrepare() { return m_recordPrepare; }
    QPicAccessCtrl &PicAccess() { return m_picAccess; }

    // The managers handed to every client plug-in, in the order a host hands them over.
    std::vector<TqPluginAPI::IAbstractResourceManager *> ResourceManagers();

private:
    TqPluginAPI::UserInfoProvider m_userInfo;          // first: registered in the manager below
    StandinModules m_modules;                          // likewise
    Rkm::Standin::RenderComponent m_render;            // likewise
    Rkm::Standin::IvsDrawComponent m_ivsDraw;          // likewise
    Rkm::Standin::PlaybackComponent m_playback;        // likewise; closed before the render goes
    Rkm::Standin::RecordPrepareModule m_recordPrepare; // likewise
    QPicAccessCtrl m_picAccess;                        // likewise; a widget without a parent
    TqPluginAPI::RanzPluginManager m_pluginManager;
};

} // namespace VarnelHost
