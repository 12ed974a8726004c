#include <TqGui/TqRadioButton.h>

namespace TqGUI {

TqRadioButton::TqRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

TqRadioButton::TqRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

TqRadioButton::~TqRadioButton() = default;

} // namespace TqGUI
