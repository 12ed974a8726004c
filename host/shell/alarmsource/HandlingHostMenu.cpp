#include "HandlingHostMenu.h"

#include "StandinModules.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <TqGui/TqMessageNotify.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>

namespace VarnelHost {

namespace {

constexpr int kPageSize = 18;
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
    if (database.HandleByOtherClient(events.first().iEventId, tr("Second client"),
                                     tr("Handled on another client")) != 0)
        notify->AddTextNotification(tr("The host database refused the handling."));
}

void openUnhandledList(AlarmEventDBManager &database, QWidget *tab)
{
    QList<AlarmEventHandleInfo_t> events = todaysUnhandled(database);
    const int total = events.size();
    if (events.size() > kPageSize)
        events.erase(events.begin() + kPageSize, events.end());
    // The tab's slot as the statistics strip's ring reaches it; it returns once the list closes.
    QMetaObject::invokeMethod(tab, "OnAlarmShow", Qt::DirectConnection, Q_ARG(int, -1),
                              Q_ARG(QList<AlarmEventHandleInfo_t> &, events), Q_ARG(int, total));
}

} // namespace

void AddHandlingHostMenu(QMenu *hostMenu, StandinModules &modules, QWidget *tab)
{
    RegisterAlarmEventMetaTypes();
    const QList<QAction *> existing = hostMenu->actions();
    QAction *before = existing.isEmpty() ? nullptr : existing.last();
    AlarmEventDBManager &database = modules.Database();

    auto *elsewhere = new QAction(tr("Another Client &Handles the Newest Alarm"), hostMenu);
    hostMenu->insertAction(before, elsewhere);
    QObject::connect(elsewhere, &QAction::triggered, hostMenu,
                     [&database] { handleNewestElsewhere(database); });

    auto *unhandled = new QAction(tr("&Unhandled Events..."), hostMenu);
    hostMenu->insertAction(before, unhandled);
    const QPointer<QWidget> page(tab);
    QObject::connect(unhandled, &QAction::triggered, hostMenu, [&database, page] {
        if (page)
            openUnhandledList(database, page);
    });
    hostMenu->insertSeparator(before);
}

} // namespace VarnelHost
