#pragma once

// The media components' interfaces stay default-visible, so that their type information is one
// object across the host, the shell and every plug-in.
#define RKM_EXPORT __attribute__((visibility("default")))
