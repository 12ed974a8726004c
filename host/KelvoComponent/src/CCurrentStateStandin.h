#pragma once
#include <KelvoComponent/CCurrentState.h>

namespace KelvoComponent::Standin {

// The stand-in host's control of the arming state (the shell's Host menu, the tests).
class KELVOCOMPONENT_EXPORT CCurrentStateStandin
{
public:
    // Any thread.
    static void SetType(int flags);
};

} // namespace KelvoComponent::Standin
