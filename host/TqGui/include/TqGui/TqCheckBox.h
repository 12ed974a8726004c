#pragma once
#include "TqGuiGlobal.h"

#include <QCheckBox>

namespace TqGUI {

// The client's check box: a QCheckBox that the client's style sheets address by this class.
class TQGUI_EXPORT TqCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TqCheckBox(QWidget *parent = nullptr);
    explicit TqCheckBox(const QString &text, QWidget *parent = nullptr);
    ~TqCheckBox() override;
};

} // namespace TqGUI
