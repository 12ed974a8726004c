// The listener's key function: its vtable and type information live in this library once.
#include <SystemCommon/IPlayCtrlListener.h>

IPlayCtrlListener::~IPlayCtrlListener() = default;
