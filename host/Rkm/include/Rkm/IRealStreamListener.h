#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// What the real-stream component tells the listeners added with IRealStreamComponent::
// AddListener. Every callback runs on the component's own stream thread, never on the caller's
// of OpenStream; it must not block for long and must not remove itself from inside another
// listener's callback. Callbacks return 0 when handled.
class RKM_EXPORT IRealStreamListener
{
public:
    virtual ~IRealStreamListener();

    // Stream events this host does not raise (connection, reconnect, data gaps, bit rate).
    virtual int OnRealStreamEvent1(int streamHandle, int code) = 0;
    virtual int OnRealStreamEvent2(int streamHandle, int code) = 0;
    virtual int OnRealStreamEvent3(int streamHandle, int code) = 0;
    virtual int OnRealStreamEvent4(int streamHandle, int code) = 0;
    // A stream asked for with OpenStream has opened (error 0) or failed (non-zero; the handle
    // is then closed already). It can arrive before OpenStream has returned that handle.
    virtual int OnStreamOpenResult(int error, int streamHandle) = 0;
    virtual int OnRealStreamEvent6(int streamHandle, int code) = 0;
    virtual int OnRealStreamEvent7(int streamHandle, int code) = 0;
    virtual int OnRealStreamEvent8(int streamHandle, int code) = 0;
};

} // namespace Rkm
