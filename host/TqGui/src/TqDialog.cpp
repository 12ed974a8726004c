#include <TqGui/TqDialog.h>

#include <TqGui/TqPushButton.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace TqGUI {

TqDialog::TqDialog(QWidget *parent, int dialogFlags)
    : QDialog(parent)
    , m_frameLayout(new QVBoxLayout(this))
    , m_titleBar(new QWidget(this))
    , m_title(new QLabel(m_titleBar))
    , m_closeButton(new TqPushButton(QStringLiteral("\u00D7"), m_titleBar))
    , m_central(new QWidget(this))
{
    if (dialogFlags & kFrameless)
        setWindowFlag(Qt::FramelessWindowHint);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frameLayout->setSpacing(0);

    m_titleBar->setObjectName(QStringLiteral("wgtTqDialogTitleBar"));
    m_title->setObjectName(QStringLiteral("labTqDialogTitle"));
    m_closeButton->setObjectName(QStringLiteral("btnTqDialogClose"));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setFixedSize(28, 28);
    auto *barLayout = new QHBoxLayout(m_titleBar);
    barLayout->setContentsMargins(10, 2, 2, 2);
    barLayout->addWidget(m_title, 1);
    barLayout->addWidget(m_closeButton);
    m_titleBar->installEventFilter(this);

    m_frameLayout->addWidget(m_titleBar);
    m_frameLayout->addWidget(m_central, 1);
    connect(m_closeButton, &QPushButton::clicked, this, &TqDialog::OnCloseBtmClicked);
}

TqDialog::~TqDialog() = default;

void TqDialog::AddCentralWidget(QWidget *content)
{
    if (!content)
        return;
    QLayout *layout = m_central->layout();
    if (!layout) {
        layout = new QVBoxLayout(m_central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    content->setParent(m_central);
    layout->addWidget(content);
}

void TqDialog::SetTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

QString TqDialog::GetTitle() const
{
    return m_title->text();
}

void TqDialog::OnCloseBtmClicked()
{
    reject();
}

void TqDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCloseBtmClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A close that the owner asks for (close()) is the dialog's own; one from the window system is
// the operator's, as the title bar's button.
void TqDialog::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        OnCloseBtmClicked();
        return;
    }
    QDialog::closeEvent(event);
}

bool TqDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titleBar && isWindow()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging)
                move(static_cast<QMouseEvent *>(event)->globalPos() - m_dragOffset);
            break;
        case QEvent::MouseButtonRelease: m_dragging = false; break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace TqGUI
