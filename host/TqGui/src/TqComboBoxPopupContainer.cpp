#include <TqGui/TqComboBoxPopupContainer.h>

namespace TqGUI {

TqComboBoxPopupContainer::TqComboBoxPopupContainer(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
}

TqComboBoxPopupContainer::~TqComboBoxPopupContainer() = default;

} // namespace TqGUI
