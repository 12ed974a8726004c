#pragma once

// The common library's classes and functions stay default-visible: the plug-in is built with
// hidden visibility, and the host's singletons, caches and type information must exist once,
// in this library, for the shell and every plug-in.
#ifndef SYSTEMCOMMON_EXPORT
#define SYSTEMCOMMON_EXPORT __attribute__((visibility("default")))
#endif
