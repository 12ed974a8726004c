#pragma once
#include "TqGuiGlobal.h"

#include <QWidget>

namespace TqGUI {

// The drop-down of a TqCustomComboBox that shows widgets of its own instead of the item list.
// A frameless popup window from the start: it never shows inside its parent, it draws its own
// look, and a click outside it closes it as any popup. The combo box that takes it
// (TqCustomComboBox::SetPopupContainer) places, shows and hides it. GUI thread only.
class TQGUI_EXPORT TqComboBoxPopupContainer : public QWidget
{
    Q_OBJECT

public:
    explicit TqComboBoxPopupContainer(QWidget *parent = nullptr);
    ~TqComboBoxPopupContainer() override;
};

} // namespace TqGUI
