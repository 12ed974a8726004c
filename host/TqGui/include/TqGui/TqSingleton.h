#pragma once
#include "TqGuiGlobal.h"

namespace TqGUI {

// The host's one instance of a GUI-kit service, created on first use and kept until the process
// ends. Instance() is defined in the kit's library only: each service T is explicitly
// instantiated there and declared `extern template` next to T, so a plug-in that calls
// Instance() reaches the host's object instead of making one of its own.
template <class T>
class TQGUI_EXPORT TqSingleton
{
public:
    static T *Instance();
};

} // namespace TqGUI
