#pragma once

class QMenu;

namespace VarnelHost {

class AlarmSource;
class StandinModules;

// Puts the host's device and alarm commands into the host menu, before its last entry:
// "Devices" (each device online or offline, or deleted together with its stored alarms),
// "Raise Alarm" (one alarm of a chosen configured type), "Raise a Burst..." and the host's own
// "Stop Display Refresh" switch, which shows the state however it was switched. The entries
// belong to the menu and work while the source lives. GUI thread only.
void AddAlarmHostMenu(QMenu *hostMenu, StandinModules &modules, AlarmSource &source);

} // namespace VarnelHost
