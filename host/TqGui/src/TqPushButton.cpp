#include <TqGui/TqPushButton.h>

namespace TqGUI {

TqPushButton::TqPushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

TqPushButton::TqPushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAutoDefault(false);
}

TqPushButton::~TqPushButton() = default;

} // namespace TqGUI
