#include <TqGui/TqPushButton.h>

namespace TqGUI {

TqPushButton::TqPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

TqPushButton::TqPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

TqPushButton::~TqPushButton() = default;

} // namespace TqGUI
