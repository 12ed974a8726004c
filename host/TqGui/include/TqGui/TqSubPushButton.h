#pragma once
#include "TqGuiGlobal.h"

#include <QPushButton>

namespace TqGUI {

// The client's secondary push button (cancelling, going back): a QPushButton that the client's
// style sheets address by this class, drawn less prominently than TqPushButton; never
// auto-default, as TqPushButton.
class TQGUI_EXPORT TqSubPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TqSubPushButton(QWidget *parent = nullptr);
    explicit TqSubPushButton(const QString &text, QWidget *parent = nullptr);
    ~TqSubPushButton() override;
};

} // namespace TqGUI
