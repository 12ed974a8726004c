#pragma once
#include <QWidget>

namespace VarnelUI {

// The record panes' seek slider: a bar 10 pixels high docked to the bottom edge of its parent
// (it follows the parent's geometry and visibility). It shows a value 0..1 as the played part
// and the rest, and reports the left button's press, drag and release as positions 0..1. The
// control updates its own value from its signals before any other receiver hears them, and
// refuses values from outside while the operator drags. GUI thread.
class QAlarmRecordPlayerControl : public QWidget
{
    Q_OBJECT
public:
    explicit QAlarmRecordPlayerControl(QWidget *parent = nullptr);

    float Value() const { return m_fValue; }
    bool IsDragging() const { return m_bDragging; }

    // 0 for x below 1 or a control narrower than 1 pixel; x / width inside; 1 at and beyond the
    // right edge.
    float PosFromX(int x) const;

signals:
    void SignalStart(float pos);
    void SignalValueChanged(float pos);
    void SignalEnd(float pos);

public slots:
    // -1 for a value outside 0..1, and while dragging unless the control's own signal sends it;
    // otherwise the value is taken and shown, 0.
    int SetValue(float value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FollowParent();

    float m_fValue = 0.0f;
    bool m_bDragging = false;
};

} // namespace VarnelUI
