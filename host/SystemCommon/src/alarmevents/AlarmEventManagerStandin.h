#pragma once
#include <SystemCommon/AlarmEventManager.h>

namespace SystemCommon::Standin {

// The stand-in host's alarm event manager with the host's own controls: the shell's alarm
// source and the tests raise events through it.
class SYSTEMCOMMON_EXPORT AlarmEventManagerStandin : public AlarmEventManager
{
    Q_OBJECT

public:
    // Takes both managers (either may be null) as its Qt children.
    AlarmEventManagerStandin(AlarmEventDBManager *dbManager, AlarmEventStatusManager *statusManager);
    ~AlarmEventManagerStandin() override;

    // Makes the manager the one AlarmEventManager::Instance() returns; null makes the host run
    // without alarm services. Uninstall before the application object ends.
    static void Install(const QSharedPointer<AlarmEventManager> &manager);

    // Any thread. The event is stored and delivered on the manager's delivery thread.
    void RaiseAlarmEvent(const AlarmEvent_t &event);
    void RaiseACSAlarmEvent(const AlarmEvent_t &event);
    // Returns once every event raised before the call has been delivered.
    void Flush();
};

} // namespace SystemCommon::Standin
