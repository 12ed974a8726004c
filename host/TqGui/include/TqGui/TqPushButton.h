#pragma once
#include "TqGuiGlobal.h"

#include <QPushButton>

namespace TqGUI {

// The client's main push button (confirming actions): a QPushButton that the client's style
// sheets address by this class. Never auto-default: Return in a dialog's field presses no
// button that its owner did not make the default.
class TQGUI_EXPORT TqPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TqPushButton(QWidget *parent = nullptr);
    explicit TqPushButton(const QString &text, QWidget *parent = nullptr);
    ~TqPushButton() override;
};

} // namespace TqGUI
