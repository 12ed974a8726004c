/*
 * Draws a button from one image holding equal-width parts side by side, picked by state: 0 normal,
 * 1 hovered, 2 pressed, 3 disabled.
 */
#include <SystemCommon/PixmapButtonEx.h>

#include <QPainter>

PixmapButtonEx::PixmapButtonEx(QWidget *parent)
    : QAbstractButton(parent)
{
}

bool PixmapButtonEx::load(const QString &path, int stateCount)
{
    // Cleared first, so a failed load leaves an empty button that paints nothing and hints 20 by
    // 20.
    m_stateCount = 0;
    m_strip = QPixmap();
    if (stateCount < 1 || !m_strip.load(path))
        return false;
    m_stateCount = stateCount;
    updateGeometry();
    update();
    return true;
}

int PixmapButtonEx::CurrentState() const
{
    if (!isEnabled())
        return 3;
    if (isDown())
        return 2;
    return m_hovered ? 1 : 0;
}

QSize PixmapButtonEx::sizeHint() const
{
    if (m_stateCount == 0)
        return QSize(20, 20);
    return QSize(m_strip.width() / m_stateCount, m_strip.height());
}

void PixmapButtonEx::paintEvent(QPaintEvent *)
{
    if (m_stateCount == 0)
        return;
    // A strip with fewer parts falls back to the first: with 3 parts, a disabled button (state 3)
    // draws part 0.
    const int state = CurrentState() < m_stateCount ? CurrentState() : 0;
    const int partWidth = m_strip.width() / m_stateCount;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_strip, QRect(state * partWidth, 0, partWidth, m_strip.height()));
}

void PixmapButtonEx::enterEvent(QEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
