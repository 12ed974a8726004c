#pragma once

class QMenu;

namespace VarnelHost {

// Puts the "Arming State" submenu at the top of the host menu: one checkable entry per flag of
// the host's arming state (armed, disarmed, bypassed, normal, isolated); the checked entries
// make the state from then on. The submenu belongs to the host menu. GUI thread only.
void AddArmingStateMenu(QMenu *hostMenu);

} // namespace VarnelHost
