/*
 * Turns the Qt events of one video window into calls on its VideoPaneOwner and paints what the
 * owner reports. The pane itself keeps just the mouse state, such as hover, press position and
 * drag; the window's state is read from the owner at each paint or Refresh. A left press, its
 * moves and its release reach the owner as PanePressed, PaneDragged and PaneReleased. A left
 * double-click sends PaneDoubleClicked instead and swallows the release that follows it.
 */
#include "playctrl/VideoPane.h"

#include "playctrl/VideoWndState.h"

#include <SystemCommon/IPlayCtrlListener.h>
#include <SystemCommon/QVideoPlayDlg.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace {

constexpr int kBarHeight = 24;
constexpr int kExtraMessageHeight = 28;

QString buttonText(int code)
{
    switch (code) {
    case PlayCtrlBtn_Record: return QStringLiteral("Rec");
    case PlayCtrlBtn_Snapshot: return QStringLiteral("Snap");
    case PlayCtrlBtn_Audio: return QStringLiteral("Audio");
    case PlayCtrlBtn_EZoom: return QStringLiteral("Zoom");
    case PlayCtrlBtn_InstantReplay: return QStringLiteral("Replay");
    case PlayCtrlBtn_Close: return QStringLiteral("Close");
    case PlayCtrlBtn_Talk: return QStringLiteral("Talk");
    case PlayCtrlBtn_MapToParent: return QStringLiteral("Map");
    // An unknown code still gets a usable button, labelled with its number.
    default: return QString::number(code);
    }
}

// 1 or 2 for the drag formats the windows take, 0 for anything else.
intptr_t dragKind(const QMimeData *mime)
{
    if (!mime)
        return 0;
    // A drag that carries both formats counts as the group tree, kind 1.
    if (mime->hasFormat(QLatin1String(kPlayCtrlDragGroupTree)))
        return 1;
    if (mime->hasFormat(QLatin1String(kPlayCtrlDragChannelList)))
        return 2;
    return 0;
}

} // namespace

// m_barText is created inside m_bar, so m_bar must stay declared before it in the class.
VideoPane::VideoPane(int wnd, VideoPaneOwner *owner, bool withExtraMessage, QWidget *parent)
    : QWidget(parent)
    , m_wnd(wnd)
    , m_owner(owner)
    , m_bar(new QWidget(this))
    , m_barText(new QLabel(m_bar))
{
    setObjectName(QStringLiteral("wndVideo%1").arg(wnd));
    // Qt no longer clears the background before paintEvent, so the painter has to fill the whole
    // window; VideoWndPainter::Paint does that first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);

    m_bar->setObjectName(QStringLiteral("wgtBtnBar"));
    m_bar->setAutoFillBackground(true);
    m_bar->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,160); color: white;"));
    auto *barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 0, 4, 0);
    barLayout->setSpacing(2);
    barLayout->addWidget(m_barText, 1);
    m_bar->hide();

    if (withExtraMessage) {
        m_extraMessage = new QWidget(this);
        m_extraMessage->setObjectName(QStringLiteral("wgtExtraMessageInfo"));
        m_extraMessage->hide();
    }
    LayOutChildren();
}

void VideoPane::SetButtons(const std::vector<int> &codes)
{
    // Deferred: this may run inside a button's own click.
    const QList<QToolButton *> old = m_bar->findChildren<QToolButton *>();
    // Hidden at once, since the old buttons live on until the event loop deletes them and would
    // otherwise show beside the new ones.
    for (QToolButton *button : old) {
        button->hide();
        button->deleteLater();
    }
    for (int code : codes) {
        auto *button = new QToolButton(m_bar);
        button->setObjectName(QStringLiteral("btnPlayCtrl%1").arg(code));
        button->setText(buttonText(code));
        // A click on the bar leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        m_bar->layout()->addWidget(button);
        connect(button, &QToolButton::clicked, this,
                [this, code] { m_owner->PaneButton(m_wnd, code); });
    }
}

void VideoPane::Refresh()
{
    const VideoWndState &state = m_owner->PaneState(m_wnd);
    m_barText->setText(state.barText);
    // The owner's hide switch beats everything. Otherwise a forced bar shows even on an empty
    // window, while hovering brings it up just for a window with a camera.
    const bool barShown = !m_owner->PaneBarHidden()
                          && (state.barForced || (m_hovered && state.HasCamera()));
    m_bar->setVisible(barShown);
    update();
}

void VideoPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    VideoWndPainter::Options options = m_owner->PaneOptions(m_wnd);
    // The band is filled in here because the owner's options know nothing of the drag positions
    // this pane tracks.
    options.band = BandRect();
    VideoWndPainter::Paint(painter, rect(), m_owner->PaneState(m_wnd), options);
}

void VideoPane::resizeEvent(QResizeEvent *event)
{
    LayOutChildren();
    QWidget::resizeEvent(event);
}

void VideoPane::enterEvent(QEvent *event)
{
    m_hovered = true;
    Refresh();
    QWidget::enterEvent(event);
}

void VideoPane::leaveEvent(QEvent *event)
{
    m_hovered = false;
    Refresh();
    QWidget::leaveEvent(event);
}

void VideoPane::mousePressEvent(QMouseEvent *event)
{
    // The drag state is set before the owner hears of the press, as the owner may run a modal loop
    // inside the call.
    if (event->button() == Qt::LeftButton) {
        m_leftDown = true;
        m_dragged = false;
        m_pressPos = m_mousePos = event->pos();
    }
    m_owner->PanePressed(m_wnd, event->pos(), event->button());
}

void VideoPane::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_leftDown)
        return;
    m_mousePos = event->pos();
    // Once m_dragged is set it holds until the release, so moving back towards the start does not
    // turn the drag into a click. With a start distance of 10, a move by (6, 3) is still a click
    // and (6, 4) is a drag.
    if (!m_dragged
        && (m_mousePos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragged = true;
    update();
    m_owner->PaneDragged(m_wnd, m_pressPos, m_mousePos);
}

void VideoPane::mouseReleaseEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    // Qt sends press, release, double-click, release; this is the last of them, and passing it on
    // would give the owner an extra click.
    if (left && m_afterDoubleClick) {
        m_afterDoubleClick = false;
        m_leftDown = false;
        return;
    }
    // Read before the reset below. The reset also empties BandRect, so the update wipes the band
    // from the window.
    const bool dragged = left && m_dragged;
    if (left) {
        m_leftDown = false;
        m_dragged = false;
        update();
    }
    // For another button than the left one, m_pressPos is still where the left button last went
    // down, and dragged is false.
    m_owner->PaneReleased(m_wnd, m_pressPos, event->pos(), event->button(), dragged);
}

void VideoPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the call, so that a release handled while the owner runs a modal loop is already
    // recognised.
    m_afterDoubleClick = true;
    m_owner->PaneDoubleClicked(m_wnd, event->pos());
}

void VideoPane::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_owner->PaneAcceptsDrops() && dragKind(event->mimeData()) != 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void VideoPane::dropEvent(QDropEvent *event)
{
    const intptr_t kind = dragKind(event->mimeData());
    // Asked again at the drop, because the owner's answer may have changed since the drag entered.
    if (!m_owner->PaneAcceptsDrops() || kind == 0) {
        event->ignore();
        return;
    }
    const QString format = QLatin1String(kind == 1 ? kPlayCtrlDragGroupTree
                                                   : kPlayCtrlDragChannelList);
    const QByteArray data = event->mimeData()->data(format);
    // The owner may run a modal loop; the event object stays valid, this pane may not.
    QPointer<VideoPane> self(this);
    const bool accepted = m_owner->PaneDropped(m_wnd, data, kind);
    // self turns null if the pane was deleted during the call; the event is then ignored even if
    // the owner took the drop.
    if (self && accepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

// Neither child is in a layout, so the constructor and each resize place them here: the bar along
// the bottom edge, the extra message along the top.
void VideoPane::LayOutChildren()
{
    m_bar->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    if (m_extraMessage)
        m_extraMessage->setGeometry(0, 0, width(), kExtraMessageHeight);
}

QRect VideoPane::BandRect() const
{
    if (!m_dragged || !m_owner->PaneState(m_wnd).drawLine)
        return QRect();
    // A drag up or to the left gives a rectangle of negative size, which Paint would take for no
    // band; normalized swaps its edges.
    return QRect(m_pressPos, m_mousePos).normalized();
}
