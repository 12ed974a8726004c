#pragma once
#include "TqGuiGlobal.h"

class QWidget;

namespace TqGUI {
namespace Standin {

// Puts a box's drop-down (a top-level popup of its final size) where the client's drop-downs
// open: right below the box, above it only when the screen has no room below; its left edge at
// the box's, moved left as far as needed to stay on the screen. GUI thread only.
TQGUI_EXPORT void PlaceDropDown(const QWidget *box, QWidget *dropDown);

} // namespace Standin
} // namespace TqGUI
