#include <TqGui/TqSubPushButton.h>

namespace TqGUI {

TqSubPushButton::TqSubPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

TqSubPushButton::TqSubPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAutoDefault(false);
}

TqSubPushButton::~TqSubPushButton() = default;

} // namespace TqGUI
