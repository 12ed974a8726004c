#pragma once

// The device manager's interfaces stay default-visible, so that their type information is one
// object across the host, the shell and every plug-in.
#define KELVOLOGIC_EXPORT __attribute__((visibility("default")))
