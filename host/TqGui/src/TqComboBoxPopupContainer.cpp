#include <TqGui/TqComboBoxPopupContainer.h>

namespace TqGUI {

TqComboBoxPopupContainer::TqComboBoxPopupContainer(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
}

TqComboBoxPopupContainer::~TqComboBoxPopupContainer() = default;

} // namespace TqGUI
