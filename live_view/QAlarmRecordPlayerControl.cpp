/*
 * Turns mouse positions on a thin bar into values from 0 to 1 and paints the current value. A
 * press emits start and then change, a move emits change, and a release emits change and then end;
 * the control's own SetValue receives these first. The bar keeps its place by filtering its
 * parent's events.
 */
#include "QAlarmRecordPlayerControl.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace VarnelUI {

namespace {
constexpr int kBarHeight = 10;
const QColor kPlayedColor(QStringLiteral("#0569FF"));
constexpr int kRestAlpha = 125;
} // namespace

QAlarmRecordPlayerControl::QAlarmRecordPlayerControl(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kBarHeight);
    if (parent)
        parent->installEventFilter(this);
    // First receivers of the control's own signals: the value is current when users' slots run.
    connect(this, &QAlarmRecordPlayerControl::SignalStart, this,
            &QAlarmRecordPlayerControl::SetValue);
    connect(this, &QAlarmRecordPlayerControl::SignalValueChanged, this,
            &QAlarmRecordPlayerControl::SetValue);
    connect(this, &QAlarmRecordPlayerControl::SignalEnd, this, &QAlarmRecordPlayerControl::SetValue);
}

float QAlarmRecordPlayerControl::PosFromX(int x) const
{
    const int w = width();
    if (w < 1 || x < 1)
        return 0.0f;
    // In a control 200 pixels wide, x = 50 gives 0.25.
    if (x < w)
        return float(x) / float(w);
    return 1.0f;
}

int QAlarmRecordPlayerControl::SetValue(float value)
{
    if (value < 0.0f || value > 1.0f)
        return -1;
    // sender() is this control only when one of its own signals runs the slot; a direct call from
    // a timer's slot elsewhere is refused during a drag.
    if (m_bDragging && sender() != this)
        return -1;
    m_fValue = value;
    update();
    return 0;
}

bool QAlarmRecordPlayerControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Hide: hide(); break;
        case QEvent::Show: show(); break;
        case QEvent::Move:
        case QEvent::Resize: FollowParent(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QAlarmRecordPlayerControl::FollowParent()
{
    const QWidget *p = parentWidget();
    // With a parent 300 pixels high the bar's top is at 290.
    setGeometry(0, p->height() - height(), p->width(), height());
}

void QAlarmRecordPlayerControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    const float pos = PosFromX(event->pos().x());
    emit SignalStart(pos);
    emit SignalValueChanged(pos);
}

void QAlarmRecordPlayerControl::mouseMoveEvent(QMouseEvent *event)
{
    // A move event reports held buttons in buttons(); its button() is always NoButton.
    if (event->buttons() & Qt::LeftButton)
        emit SignalValueChanged(PosFromX(event->pos().x()));
}

void QAlarmRecordPlayerControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    const float pos = PosFromX(event->pos().x());
    emit SignalValueChanged(pos);
    emit SignalEnd(pos);
}

void QAlarmRecordPlayerControl::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    // Adding 0.5 rounds to the nearest pixel: width 201 at 0.5 gives 101.
    const int x = std::clamp(int(float(w) * m_fValue + 0.5f), 0, w);
    QImage bar(size(), QImage::Format_ARGB32);
    bar.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn.
        QPainter painter(&bar);
        QColor rest(QStringLiteral("#1e2021"));
        rest.setAlpha(kRestAlpha);
        painter.fillRect(QRect(x, 0, w - x, h), rest);
        painter.fillRect(QRect(0, 0, x, h), kPlayedColor);
    }
    QPainter painter(this);
    painter.drawImage(rect(), bar);
}

} // namespace VarnelUI
