#pragma once

#include "SystemCommonGlobal.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

// A button drawn from one image holding its states side by side, equal widths, in the order
// normal, under the mouse, pressed, disabled. load(path, 4) splits a four-state strip; with
// fewer states the missing ones show the normal part. A path that does not load leaves the
// button blank (it still clicks).
class SYSTEMCOMMON_EXPORT PixmapButtonEx : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PixmapButtonEx(QWidget *parent = nullptr);

    bool load(const QString &path, int stateCount);
    // The part of the strip the button shows now: 0 normal, 1 hover, 2 pressed, 3 disabled.
    int CurrentState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_strip;
    int m_stateCount = 0;
    bool m_hovered = false;
};
