#include <TqGui/TqComboBoxPopupContainer.h>
#include <TqGui/TqCustomComboBox.h>
#include <TqGui/TqDropDown.h>

#include <QStyleOptionComboBox>
#include <QStylePainter>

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

void TqCustomComboBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn one pixel inside the edit field on either side.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight,
                                                  field.width() - 2);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TqCustomComboBox::hidePopup()
{
    if (m_container)
        m_container->hide();
    else
        QComboBox::hidePopup();
}

} // namespace TqGUI
