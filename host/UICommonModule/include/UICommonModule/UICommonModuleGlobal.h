#pragma once

// The common UI module stays default-visible, like every host library the plug-in links.
#define UICOMMONMODULE_EXPORT __attribute__((visibility("default")))
