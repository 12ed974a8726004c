#pragma once
#include "BatchHandleAlarmEventDlg.h"
#include "HandleAlarmEventDlg.h"

#include <SystemCommon/AlarmEventMetaTypes.h>

#include <QList>
#include <QPointer>
#include <QString>

namespace VarnelUI {

// The modal runs of the handling dialogs that the alarm list and the pop-up share. Each returns
// false when the opener went inside the dialog's loop (and the dialog, its child, with it): the
// caller then touches nothing of itself. GUI thread only.
namespace ModalHandling {

// The batch dialog over the events; the opener's slot takes the results inside the dialog's
// loop (a direct connection).
template <class Opener>
bool RunBatchDialog(BatchHandleAlarmEventDlg *dialog, Opener *opener,
                    void (Opener::*slot)(const QList<AlarmEventHandleInfo_t> &),
                    const QString &userName, const QList<AlarmEventHandleInfo_t> &events)
{
    const QPointer<Opener> self(opener);
    dialog->SetHandleInfo(userName, events);
    RegisterAlarmEventMetaTypes();
    QObject::connect(dialog, &BatchHandleAlarmEventDlg::SignalHandleFinish, opener, slot);
    dialog->exec();
    return !self.isNull();
}

// The handling dialog of one event; the opener's slot takes the result with the connection
// type given, and the opener's refresh signal reaches the dialog while it runs.
template <class Opener>
bool RunHandleDialog(HandleAlarmEventDlg *dialog, Opener *opener,
                     void (Opener::*slot)(const AlarmEventHandleInfo_t &, bool, bool),
                     Qt::ConnectionType resultConnection, const AlarmEventHandleInfo_t &info,
                     const QString &userName)
{
    const QPointer<Opener> self(opener);
    dialog->SetAlarmInfo(info, userName, 2);
    RegisterAlarmEventMetaTypes();
    QObject::connect(dialog, &HandleAlarmEventDlg::SignalHandleFinish, opener, slot,
                     resultConnection);
    // By signature: the dialog's refresh slot is not public.
    QObject::connect(opener, SIGNAL(SignalUpdateAlarmInfo(AlarmEventHandleInfo_t, QString)), dialog,
                     SLOT(OnUpdateAlarmInfo(AlarmEventHandleInfo_t, QString)));
    dialog->exec();
    return !self.isNull();
}

} // namespace ModalHandling
} // namespace VarnelUI
