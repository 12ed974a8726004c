#include <KelvoComponent/CCurrentState.h>

#include "CCurrentStateStandin.h"

namespace KelvoComponent {

CCurrentState::CCurrentState() = default;

CCurrentState::~CCurrentState() = default;

CCurrentState *CCurrentState::Instance()
{
    static CCurrentState state;
    return &state;
}

int CCurrentState::GetType() const
{
    return m_flags.load();
}

void Standin::CCurrentStateStandin::SetType(int flags)
{
    CCurrentState::Instance()->m_flags.store(flags);
}

} // namespace KelvoComponent
