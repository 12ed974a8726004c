#include <TqGui/TqComboBoxPopupContainer.h>
#include <TqGui/TqCustomComboBox.h>
#include <TqGui/TqDropDown.h>

namespace TqGUI {

TqCustomComboBox::TqCustomComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

TqCustomComboBox::~TqCustomComboBox() = default;

void TqCustomComboBox::SetPopupContainer(TqComboBoxPopupContainer *container)
{
    if (m_container && m_container != container)
        m_container->hide();
    m_container = container;
}

TqComboBoxPopupContainer *TqCustomComboBox::PopupContainer() const
{
    return m_container;
}

void TqCustomComboBox::SetAutoTooltip(const QString &text)
{
    setToolTip(text);
}

void TqCustomComboBox::showPopup()
{
    if (!m_container) {
        QComboBox::showPopup();
        return;
    }
    Standin::PlaceDropDown(this, m_container);
    m_container->show();
}

void TqCustomComboBox::hidePopup()
{
    if (m_container)
        m_container->hide();
    else
        QComboBox::hidePopup();
}

} // namespace TqGUI
