#pragma once
#include <TqGui/TqSkin.h>

namespace TqGUI::Standin {

// Chooses the skin the client runs (the shell's --skin, or a test). Safe to call from any thread.
TQGUI_EXPORT void SetSkinVersion(const QString &version);

} // namespace TqGUI::Standin
