#include <TqGui/TqComboBoxPopupContainer.h>
#include <TqGui/TqCustomComboBox.h>

#include <QScreen>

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
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (at.y() + m_container->height() > available.bottom() + 1)
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_container->height());
    }
    m_container->move(at);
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
