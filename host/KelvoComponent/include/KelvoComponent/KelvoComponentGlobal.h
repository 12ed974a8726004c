#pragma once

// The component library's classes stay default-visible, so that their type information and
// meta-objects are one across the host, the shell and every plug-in.
#define KELVOCOMPONENT_EXPORT __attribute__((visibility("default")))
