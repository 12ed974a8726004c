#include <TqGui/TqLineEdit.h>

#include <QLabel>

namespace TqGUI {

TqLineEdit::TqLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

TqLineEdit::TqLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
}

// The hint lives in the window, which may outlive the field.
TqLineEdit::~TqLineEdit()
{
    delete m_hint.data();
}

void TqLineEdit::showErrorHint(bool show, const QString &text, int position)
{
    m_hintShown = show;
    if (!show) {
        if (m_hint)
            m_hint->hide();
        return;
    }
    if (!m_hint || m_hint->parentWidget() != window()) {
        delete m_hint.data();
        m_hint = new QLabel(window());
        m_hint->setObjectName(QStringLiteral("labTqLineEditErrorHint"));
        m_hint->setStyleSheet(QStringLiteral("color: rgb(230, 60, 60);"));
    }
    m_hintPosition = position;
    m_hint->setText(text);
    m_hint->adjustSize();
    PlaceHint();
    m_hint->setVisible(isVisible());
    m_hint->raise();
}

QString TqLineEdit::ErrorHintText() const
{
    return m_hint && m_hintShown ? m_hint->text() : QString();
}

void TqLineEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    PlaceHint();
}

void TqLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceHint();
}

void TqLineEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (m_hint && m_hintShown) {
        PlaceHint();
        m_hint->show();
    }
}

void TqLineEdit::hideEvent(QHideEvent *event)
{
    QLineEdit::hideEvent(event);
    if (m_hint)
        m_hint->hide();
}

void TqLineEdit::PlaceHint()
{
    if (!m_hint || !m_hintShown || m_hint->parentWidget() != window())
        return;
    const QPoint corner = mapTo(window(), QPoint(0, 0));
    switch (m_hintPosition) {
    case HintAbove: m_hint->move(corner.x(), corner.y() - m_hint->height()); break;
    case HintRight:
        m_hint->move(corner.x() + width() + 4, corner.y() + (height() - m_hint->height()) / 2);
        break;
    default: m_hint->move(corner.x(), corner.y() + height()); break;
    }
}

} // namespace TqGUI
