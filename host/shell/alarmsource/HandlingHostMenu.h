#pragma once

class QMenu;
class QWidget;

namespace VarnelHost {

class StandinModules;

// Puts the host's side of alarm handling into the host menu, before its last entry: "Another
// Client Handles the Newest Alarm" (the newest unhandled alarm of today is handled as by a
// second client, which the host database reports to the plug-in) and "Unhandled Events...",
// which asks the tab to open its list of today's unhandled events as a ring of its statistics
// does (every type, the newest page and the total). The entries belong to the menu; tab is
// the plug-in's tab page and must outlive them. GUI thread only.
void AddHandlingHostMenu(QMenu *hostMenu, StandinModules &modules, QWidget *tab);

} // namespace VarnelHost
