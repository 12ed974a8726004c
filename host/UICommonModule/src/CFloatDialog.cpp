#include <UICommonModule/CFloatDialog.h>

#include <QEvent>
#include <QPropertyAnimation>
#include <QTimer>

namespace UICommonMdl {

namespace {

constexpr int kSlideMs = 200;

} // namespace

CFloatDialog::CFloatDialog(QWidget *parent)
    : TqGUI::TqDialog(parent, TqGUI::TqDialog::kFrameless)
    , m_slide(new QPropertyAnimation(this, "pos", this))
{
    setObjectName(QStringLiteral("CFloatDialog"));
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QPropertyAnimation::finished, this, &CFloatDialog::OnSlideFinished);
}

CFloatDialog::~CFloatDialog() = default;

void CFloatDialog::SetFixWidth(int width)
{
    setFixedWidth(width);
}

void CFloatDialog::SetCentralWidgetStyle(const QString &styleSheet)
{
    GetCentralWidget()->setStyleSheet(styleSheet);
}

void CFloatDialog::OnCloseBtmClicked()
{
    emit SignalBtnCloseClicked();
}

void CFloatDialog::AnimaShow(bool show)
{
    ++m_request;
    m_slide->stop();
    if (show) {
        m_shown = false;
        m_slidingIn = true;
        if (!isVisible()) {
            FollowParent();
            move(SlidePosition(false));
            TqGUI::TqDialog::setVisible(true);
        }
        m_slide->setStartValue(pos());
        m_slide->setEndValue(SlidePosition(true));
        m_slide->start();
        return;
    }
    m_shown = false;
    m_slidingIn = false;
    if (!isVisible()) {
        // Nothing to slide: the end is reported all the same, from the event loop, unless the
        // panel is shown again first.
        const int request = ++m_request;
        QTimer::singleShot(0, this, [this, request] {
            if (request == m_request)
                OnSlideFinished();
        });
        return;
    }
    m_slide->setStartValue(pos());
    m_slide->setEndValue(SlidePosition(false));
    m_slide->start();
}

void CFloatDialog::changeEvent(QEvent *event)
{
    TqGUI::TqDialog::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        emit SignalParentChange();
}

bool CFloatDialog::IsShown() const
{
    return m_shown;
}

void CFloatDialog::DirectShow(bool show)
{
    ++m_request;
    m_slide->stop();
    m_slidingIn = false;
    m_shown = show;
    if (show) {
        FollowParent();
        move(SlidePosition(true));
    }
    TqGUI::TqDialog::setVisible(show);
}

QPoint CFloatDialog::SlidePosition(bool in) const
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return in ? QPoint(0, 0) : QPoint(width(), 0);
    const QPoint topRight = owner->mapToGlobal(QPoint(owner->width(), 0));
    return QPoint(in ? topRight.x() - width() : topRight.x(), topRight.y());
}

void CFloatDialog::FollowParent()
{
    if (const QWidget *owner = parentWidget())
        resize(width(), owner->height());
}

void CFloatDialog::OnSlideFinished()
{
    if (m_slidingIn) {
        m_slidingIn = false;
        m_shown = true;
        emit SignalAnimationFinished();
        return;
    }
    emit SignalAnimationFinished();
    // The owner may have rejected the panel already; a panel still visible goes now.
    if (!m_shown && isVisible())
        TqGUI::TqDialog::setVisible(false);
}

} // namespace UICommonMdl
