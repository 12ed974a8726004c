#include <TqGui/TqMenu.h>

namespace TqGUI {

TqMenu::TqMenu(QWidget *parent)
    : QMenu(parent)
{
}

TqMenu::TqMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

TqMenu::~TqMenu() = default;

} // namespace TqGUI
