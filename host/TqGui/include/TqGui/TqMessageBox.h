#pragma once
#include "TqGuiGlobal.h"

#include <QMessageBox>
#include <QString>

namespace TqGUI {

// The client's message boxes. GUI thread only; each runs a modal event loop until answered.
class TQGUI_EXPORT TqMessageBox
{
public:
    // An information box with the title, the text and the buttons (QMessageBox::StandardButtons
    // values, e.g. QMessageBox::Ok 0x400); returns the button pressed.
    static int ShowInformation(QWidget *parent, const QString &title, const QString &text,
                               int buttons = QMessageBox::Ok);
};

} // namespace TqGUI
