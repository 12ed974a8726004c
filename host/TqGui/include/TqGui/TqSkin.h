#pragma once
#include "TqGuiGlobal.h"

#include <QString>

namespace TqGUI {

// The skin the client runs, the folder name under "./Skin/": "White" (light) unless the client
// chose another. Safe to call from any thread.
TQGUI_EXPORT QString GetSkinVersion();

} // namespace TqGUI
