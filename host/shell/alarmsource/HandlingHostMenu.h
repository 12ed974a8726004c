#pragma once

class QMenu;

namespace VarnelHost {

class StandinModules;

// Puts the host's side of alarm handling into the host menu, before its last entry: "Another
// Client Handles the Newest Alarm" (the newest unhandled alarm of today is handled as by a
// second client, which the host database reports to the plug-in). The entry belongs to the
// menu. GUI thread only.
void AddHandlingHostMenu(QMenu *hostMenu, StandinModules &modules);

} // namespace VarnelHost
