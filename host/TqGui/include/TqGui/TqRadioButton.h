#pragma once
#include "TqGuiGlobal.h"

#include <QRadioButton>

namespace TqGUI {

// The client's radio button: a QRadioButton that the client's style sheets address by this class.
class TQGUI_EXPORT TqRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TqRadioButton(QWidget *parent = nullptr);
    explicit TqRadioButton(const QString &text, QWidget *parent = nullptr);
    ~TqRadioButton() override;
};

} // namespace TqGUI
