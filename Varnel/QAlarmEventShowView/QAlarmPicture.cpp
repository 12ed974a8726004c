#include "QAlarmPicture.h"

#include "ui_QAlarmPicture.h"

#include "SkinStyle.h"
#include "SnapshotReader.h"

#include <TqGui/TqSkin.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace VarnelUI {

namespace {

constexpr int kMagnifierSize = 120;
constexpr int kCursorGap = 15;
constexpr int kSourceSize = kMagnifierSize / 3;

// The label's position on one axis: beside the cursor, or on its other side when it would
// reach past the widget's edge.
int magnifierOrigin(int cursor, int extent)
{
    if (cursor + kMagnifierSize > extent)
        return cursor - kMagnifierSize - kCursorGap;
    return cursor + kCursorGap;
}

} // namespace

QAlarmPicture::QAlarmPicture(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_QAlarmPicture)
{
    ui->setupUi(this);
    const bool light = TqGUI::GetSkinVersion().contains(QLatin1String("White"), Qt::CaseInsensitive);
    m_bgColor = light ? QColor(246, 246, 246) : QColor(25, 28, 32);
    m_magnifier = new QLabel(this);
    m_magnifier->hide();
    setAttribute(Qt::WA_MouseTracking);
}

QAlarmPicture::~QAlarmPicture() = default;

void QAlarmPicture::SetImage(const std::string &path)
{
    const QString file = path.empty()
                             ? SkinFilePath(TqGUI::GetSkinVersion(), QStringLiteral("VarnelUI"),
                                            QStringLiteral("default_ivsPic.png"))
                             : QString::fromStdString(path);
    // Painting scales the picture to the widget, which a screen bounds: nothing larger is
    // decoded, and a file or picture too large to read is not read at all.
    m_pixmap = QPixmap::fromImage(
        SnapshotReader::Read(file, SnapshotReader::kLargestShown, SnapshotReader::Fit::ShrinkOnly));
    m_scaled = QPixmap();
    setUpdatesEnabled(true);
    update();
}

void QAlarmPicture::SetPicture(const QImage &picture)
{
    m_pixmap = QPixmap::fromImage(picture);
    m_scaled = QPixmap();
    setUpdatesEnabled(true);
    update();
}

void QAlarmPicture::mousePressEvent(QMouseEvent *)
{
    m_bPressed = true;
}

void QAlarmPicture::mouseReleaseEvent(QMouseEvent *)
{
    m_bPressed = false;
    m_magnifier->hide();
}

// The base class would turn the double-click into a press and start the magnifier.
void QAlarmPicture::mouseDoubleClickEvent(QMouseEvent *)
{
    emit SignalMouseDBClicked();
}

void QAlarmPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bPressed)
        return;
    if (!m_bInside) {
        m_magnifier->hide();
        return;
    }
    ShowMagnifier(event->pos());
}

void QAlarmPicture::enterEvent(QEvent *)
{
    m_bInside = true;
}

void QAlarmPicture::leaveEvent(QEvent *)
{
    m_bInside = false;
    m_magnifier->hide();
}

void QAlarmPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_bgColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_bgColor);
    painter.drawRect(rect());
    if (m_pixmap.isNull())
        return;
    // The picture fills the widget whatever its aspect ratio: the magnifier maps the cursor
    // onto it as if it did.
    // Scaled once per size: repaints (the magnifier moving) reuse it.
    const QSize fitted = m_pixmap.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_scaled.size() != fitted)
        m_scaled = m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(rect(), m_scaled);
}

QPixmap QAlarmPicture::MagnifiedSquare(const QPoint &cursor) const
{
    if (m_pixmap.isNull() || width() < 2 || height() < 2)
        return QPixmap();
    const QPoint source(qMax(0, cursor.x() - kSourceSize / 2),
                        qMax(0, cursor.y() - kSourceSize / 2));
    const QPixmap picture = m_pixmap.scaled(width() - 1, height() - 1, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
    // Cut where the square leaves the picture; the rest is still stretched over the whole label.
    const QPixmap square = picture.copy(QRect(source, QSize(kSourceSize, kSourceSize)));
    if (square.isNull())
        return QPixmap();
    return square.scaled(kMagnifierSize, kMagnifierSize, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

void QAlarmPicture::ShowMagnifier(const QPoint &cursor)
{
    m_magnifier->move(magnifierOrigin(cursor.x(), width()), magnifierOrigin(cursor.y(), height()));
    m_magnifier->resize(kMagnifierSize, kMagnifierSize);
    m_magnifier->setPixmap(MagnifiedSquare(cursor));
    m_magnifier->show();
}

} // namespace VarnelUI
