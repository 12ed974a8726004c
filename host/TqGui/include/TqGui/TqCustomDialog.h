#pragma once
#include "TqDialog.h"

#include <QDialogButtonBox>
#include <QMap>

class QPushButton;

namespace TqGUI {

// A TqDialog with a row of standard buttons below its central widget. The buttons only signal:
// the owner decides what Ok and Cancel do. None of them is a default button, so Return in a field
// of the dialog presses nothing by itself. GUI thread only.
class TQGUI_EXPORT TqCustomDialog : public TqDialog
{
    Q_OBJECT

public:
    // standardButtons: any of QDialogButtonBox::Ok (0x400) and QDialogButtonBox::Cancel
    // (0x400000), or none (no button row).
    explicit TqCustomDialog(QDialogButtonBox::StandardButtons standardButtons,
                            QWidget *parent = nullptr, int dialogFlags = 0);
    ~TqCustomDialog() override;

    // The button of that kind; null when the dialog has none.
    QPushButton *GetButton(QDialogButtonBox::StandardButton which) const;
    void SetButtonText(QDialogButtonBox::StandardButton which, const QString &text);

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();

private:
    QMap<QDialogButtonBox::StandardButton, QPushButton *> m_buttons; // children of the dialog
};

} // namespace TqGUI
