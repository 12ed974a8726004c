#pragma once
#include <KelvoComponent/KelvoComponentGlobal.h>

#include <atomic>

namespace KelvoComponent {

namespace Standin {
class CCurrentStateStandin; // the stand-in's own control
}

// The client's current arming state, as flags: 1 armed, 2 disarmed, 4 bypassed, 16 normal,
// 32 isolated; 0 when nothing is known. Safe to call from any thread.
class KELVOCOMPONENT_EXPORT CCurrentState
{
public:
    static constexpr int kArming = 1;
    static constexpr int kDisarm = 2;
    static constexpr int kBypass = 4;
    static constexpr int kNormal = 16;
    static constexpr int kIsolate = 32;

    // The host's one state object; never null.
    static CCurrentState *Instance();

    int GetType() const;

    CCurrentState(const CCurrentState &) = delete;
    CCurrentState &operator=(const CCurrentState &) = delete;

private:
    CCurrentState();
    ~CCurrentState();
    friend class Standin::CCurrentStateStandin;

    std::atomic<int> m_flags{0};
};

} // namespace KelvoComponent
