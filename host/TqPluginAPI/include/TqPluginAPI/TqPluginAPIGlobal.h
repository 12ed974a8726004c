#pragma once

// The host's interfaces stay default-visible, so that their type information is one object
// across the host, the shell and every plug-in, and run-time type checks work between them.
#define TQPLUGINAPI_EXPORT __attribute__((visibility("default")))
