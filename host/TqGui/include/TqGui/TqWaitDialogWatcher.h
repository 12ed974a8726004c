#pragma once
#include "TqGuiGlobal.h"
#include "TqSingleton.h"
#include "TqWaitDialog.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>

namespace TqGUI {

// Runs one member function of an object (a job) on Qt's global thread pool while a modal wait
// dialog blocks the GUI, and returns when the job has finished. Reached as
// TqSingleton<TqWaitDialogWatcher>::Instance(). The runners are templates compiled into the
// caller for each job signature. Call them on the GUI thread; the job runs on a pool thread and
// must touch no widget. The GUI thread keeps serving events while it waits (the dialog's loop).
class TQGUI_EXPORT TqWaitDialogWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TqWaitDialogWatcher(QObject *parent = nullptr);
    ~TqWaitDialogWatcher() override;

    // A job without argument. Returns the wait dialog's exec() result.
    template <class T>
    int RunWithWaitDialog(T *object, void (T::*job)(), QWidget *parent)
    {
        return Wait(QtConcurrent::run(QThreadPool::globalInstance(), object, job), nullptr, nullptr,
                    parent);
    }

    // A job with one argument, copied into the job when it starts. cancelSlot: a slot signature
    // of object (as SLOT() makes it) that the wait dialog's cancel reaches, or null: the job then
    // cannot be cancelled and always runs to its end.
    template <class T, class Param>
    int RunWithWaitDialog(T *object, void (T::*job)(Param), const std::decay_t<Param> &argument,
                          const char *cancelSlot, QWidget *parent)
    {
        return Wait(QtConcurrent::run(QThreadPool::globalInstance(), object, job, argument), object,
                    cancelSlot, parent);
    }

private:
    // The dialog is held weakly: its parent may delete it while its loop runs. Whatever ends the
    // loop, the runner returns only once the job has finished, so that nothing the job uses is
    // released under it.
    static int Wait(QFuture<void> future, QObject *cancelReceiver, const char *cancelSlot,
                    QWidget *parent)
    {
        const QPointer<TqWaitDialog> dialog = new TqWaitDialog(parent); // deleted below
        QFutureWatcher<void> watcher;
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog.data(),
                         &TqWaitDialog::OnStopWaitImmediately);
        // By signature: the host's call names the cancel slot as SLOT() makes it.
        if (cancelReceiver && cancelSlot)
            QObject::connect(dialog.data(), SIGNAL(SignalCancelWait()), cancelReceiver, cancelSlot);
        watcher.setFuture(future);
        // A job that is done already needs no dialog.
        int result = QDialog::Accepted;
        if (!future.isFinished())
            result = dialog->exec();
        future.waitForFinished();
        delete dialog.data();
        return result;
    }
};

extern template class TqSingleton<TqWaitDialogWatcher>;

} // namespace TqGUI
