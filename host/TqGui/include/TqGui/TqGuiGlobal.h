#pragma once

// The GUI kit's classes and functions stay default-visible: the plug-in is built with hidden
// visibility, and the kit's singletons must be the host's one instance, not a copy of its own.
#define TQGUI_EXPORT __attribute__((visibility("default")))
