#include <TqGui/TqSubPushButton.h>

namespace TqGUI {

TqSubPushButton::TqSubPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

TqSubPushButton::TqSubPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

TqSubPushButton::~TqSubPushButton() = default;

} // namespace TqGUI
