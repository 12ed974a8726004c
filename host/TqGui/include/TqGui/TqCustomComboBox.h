#pragma once
#include "TqGuiGlobal.h"

#include <QComboBox>
#include <QPointer>

namespace TqGUI {

class TqComboBoxPopupContainer;

// The client's combo box. Its drop-down can be a popup container of the caller's own (a tree,
// a form) in place of the item list. GUI thread only.
class TQGUI_EXPORT TqCustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TqCustomComboBox(QWidget *parent = nullptr);
    ~TqCustomComboBox() override;

    // From now on the drop-down is the container (borrowed: it stays its parent's, and is
    // forgotten when it is destroyed); null brings the item list back.
    void SetPopupContainer(TqComboBoxPopupContainer *container);
    TqComboBoxPopupContainer *PopupContainer() const;

    // The tooltip carries the whole text, which the box shows elided where it is too long for
    // it; an empty text clears it.
    void SetAutoTooltip(const QString &text);

    // With a container: shows it right below the box (above it when the screen ends first),
    // and hides it.
    void showPopup() override;
    void hidePopup() override;

protected:
    // The current text elided to the box, never cut off inside a letter.
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<TqComboBoxPopupContainer> m_container;
};

} // namespace TqGUI
