#include <TqGui/TqWaitDialog.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace TqGUI {

TqWaitDialog::TqWaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TqWaitDialog"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    auto *text = new QLabel(tr("Please wait..."), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0); // no progress value: a busy bar
    busy->setTextVisible(false);
    busy->setFixedHeight(8);
    layout->addWidget(busy);
    setFixedSize(260, 80);
}

TqWaitDialog::~TqWaitDialog() = default;

int TqWaitDialog::exec()
{
    if (m_stopped)
        return QDialog::Accepted;
    return QDialog::exec();
}

void TqWaitDialog::OnStopWaitImmediately()
{
    m_stopped = true;
    done(QDialog::Accepted);
}

void TqWaitDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit SignalCancelWait();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TqWaitDialog::closeEvent(QCloseEvent *event)
{
    if (m_stopped) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    emit SignalCancelWait();
}

} // namespace TqGUI
