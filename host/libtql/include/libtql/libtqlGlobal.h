#pragma once

// The base library's classes stay default-visible: the plug-in is built with hidden visibility,
// and the log's one instance must be the host's, not a copy of the plug-in's own.
#define TQL_EXPORT __attribute__((visibility("default")))
