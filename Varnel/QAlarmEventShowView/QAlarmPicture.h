#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class Ui_QAlarmPicture;

namespace VarnelUI {

// An alarm snapshot stretched over the whole widget on the skin's background. While a mouse
// button is held on it, a 120x120 label beside the cursor shows the 40x40 square around the
// cursor three times enlarged. Loads no style sheet. GUI thread only.
class QAlarmPicture : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmPicture(QWidget *parent = nullptr);
    ~QAlarmPicture() override;

    // A UTF-8 path; empty shows the skin's default snapshot (none when the host's skin version
    // is no plain folder name). A file that does not load leaves no picture, only the background.
    void SetImage(const std::string &path);
    // A picture decoded already (a null one leaves only the background): the owner that shows
    // the same file elsewhere decodes it once.
    void SetPicture(const QImage &picture);

signals:
    // Every double-click, of any button.
    void SignalMouseDBClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ShowMagnifier(const QPoint &cursor);
    // The square around the cursor, enlarged; null without a picture.
    QPixmap MagnifiedSquare(const QPoint &cursor) const;

    std::unique_ptr<Ui_QAlarmPicture> ui;
    QPixmap m_pixmap;
    QPixmap m_scaled; // m_pixmap fitted to the widget's size, made on paint
    QColor m_bgColor;
    bool m_bInside = false;
    bool m_bPressed = false;
    QLabel *m_magnifier = nullptr; // child label, goes with the widget
};

} // namespace VarnelUI
