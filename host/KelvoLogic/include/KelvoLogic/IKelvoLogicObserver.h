#pragma once
#include <KelvoLogic/KelvoLogicDef.h>
#include <KelvoLogic/KelvoLogicGlobal.h>

namespace KelvoLogic {

// Receives the device manager's messages. The manager calls both callbacks on a thread of its
// own, one message at a time, never while it holds a lock: a callback may call the manager.
// Both return 0 when they handled the message.
class KELVOLOGIC_EXPORT IKelvoLogicObserver
{
public:
    // Answers to requests: kLogicMsgDeviceDeleted with iResult and iDeviceId.
    virtual int OnLogicResponse(const LogicMessage &message) = 0;
    // Unprompted news: kLogicMsgDeviceOnlineChanged with iDeviceId and bOnline.
    virtual int OnLogicNotify(const LogicMessage &message) = 0;

protected:
    virtual ~IKelvoLogicObserver(); // the manager never owns an observer
};

} // namespace KelvoLogic
