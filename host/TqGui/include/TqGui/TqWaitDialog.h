#pragma once
#include "TqGuiGlobal.h"

#include <QDialog>

namespace TqGUI {

// The client's wait dialog: an application-modal box with a busy bar that stays until its owner
// stops it. The operator cannot close it; Escape or a close request from the window system only
// asks the owner to cancel (SignalCancelWait). GUI thread only.
class TQGUI_EXPORT TqWaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TqWaitDialog(QWidget *parent = nullptr);
    ~TqWaitDialog() override;

    // Shows the dialog and runs its loop until OnStopWaitImmediately. When that came before, the
    // dialog does not show and exec returns Accepted at once.
    int exec() override;
    bool IsStopped() const { return m_stopped; }

public slots:
    // Ends the wait now: closes the dialog, which ends exec with Accepted.
    void OnStopWaitImmediately();

signals:
    void SignalCancelWait();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_stopped = false;
};

} // namespace TqGUI
