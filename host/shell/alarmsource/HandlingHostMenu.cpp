#include "HandlingHostMenu.h"

#include "StandinModules.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <TqGui/TqMessageNotify.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>

namespace VarnelHost {

namespace {

constexpr int kUnhandled = 16;

QString tr(const char *text)
{
    return QCoreApplication::translate("VarnelHost::HandlingHostMenu", text);
}

// Today's unhandled alarms, newest first.
QList<AlarmEventHandleInfo_t> todaysUnhandled(AlarmEventDBManager &database)
{
    AlarmQueryCondition cond;
    const QDate today = QDate::currentDate();
    cond.tStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    cond.tEnd = QDateTime(today, QTime(23, 59, 59)).toSecsSinceEpoch();
    QList<AlarmEventHandleInfo_t> events;
    database.QueryAlarmCurDayDate(cond, kUnhandled, events);
    return events;
}

void handleNewestElsewhere(AlarmEventDBManager &database)
{
    const QList<AlarmEventHandleInfo_t> events = todaysUnhandled(database);
    auto *notify = TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance();
    if (events.isEmpty()) {
        notify->AddTextNotification(tr("No unhandled alarm today."));
        return;
    }
    const int result = database.HandleByOtherClient(events.first().iEventId, tr("Second client"),
                                                    tr("Handled on another client"));
    if (result != 0)
        notify->AddTextNotification(tr("The host database refused the handling."));
}

} // namespace

void AddHandlingHostMenu(QMenu *hostMenu, StandinModules &modules)
{
    RegisterAlarmEventMetaTypes();
    const QList<QAction *> existing = hostMenu->actions();
    QAction *before = existing.isEmpty() ? nullptr : existing.last();
    AlarmEventDBManager &database = modules.Database();

    auto *elsewhere = new QAction(tr("Another Client &Handles the Newest Alarm"), hostMenu);
    hostMenu->insertAction(before, elsewhere);
    QObject::connect(elsewhere, &QAction::triggered, hostMenu,
                     [&database] { handleNewestElsewhere(database); });

    hostMenu->insertSeparator(before);
}

} // namespace VarnelHost
