#include <TqGui/TqCheckBox.h>

namespace TqGUI {

TqCheckBox::TqCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

TqCheckBox::TqCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

TqCheckBox::~TqCheckBox() = default;

} // namespace TqGUI
