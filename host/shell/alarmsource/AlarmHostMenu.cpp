/*
 * Adds device, raise, burst and refresh commands to an existing menu and connects them to the
 * modules and the alarm source. The two submenus are filled when they open, from the devices or
 * alarm types of that moment. The commands' connections use the source as context object, so they
 * end with it and cannot call a destroyed source. The refresh switch works both ways: a click
 * changes the host's state, and the host's signal sets the check mark.
 */
#include "AlarmHostMenu.h"

#include "AlarmSource.h"
#include "StandinModules.h"

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/AlarmSchemeCommon.h>

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>

#include <vector>

namespace VarnelHost {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VarnelHost::AlarmHostMenu", text);
}

// Rebuilt each time it opens: devices come and go, and change their state.
void fillDevicesMenu(QMenu *menu, StandinModules &modules, AlarmSource &source)
{
    menu->clear();
    KelvoLogic::DeviceManager &devices = modules.Devices();
    std::vector<int64_t> ids;
    devices.GetAllDeviceIds(ids);
    for (const int64_t id : ids) {
        KelvoLogic::DeviceInfo info;
        // The id list is a snapshot, so an id whose lookup fails is left out.
        if (devices.GetDeviceInfo(id, info) != 0)
            continue;
        QMenu *device = menu->addMenu(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(info.Name())).arg(id));
        QAction *online = device->addAction(tr("Online"));
        online->setCheckable(true);
        online->setChecked(info.bOnline);
        // The id is copied, as the loop variable is gone by the time of the click.
        QObject::connect(online, &QAction::triggered, &source,
                         [&devices, id](bool checked) { devices.SetDeviceOnline(id, checked); });
        QAction *remove = device->addAction(tr("Delete"));
        QObject::connect(remove, &QAction::triggered, &source, [&modules, id] {
            modules.Devices().DeleteDevice(id);
            modules.Database().RemoveDeviceAlarms(id);
        });
    }
    // Also reached when every id failed its lookup, not only when the list was empty.
    if (menu->isEmpty())
        menu->addAction(tr("No devices"))->setEnabled(false);
}

void fillRaiseMenu(QMenu *menu, AlarmSource &source)
{
    menu->clear();
    // AlarmTypes does not ask whether a device is online; if no online source has the type,
    // RaiseOne returns false and the click raises nothing.
    for (const int type : source.AlarmTypes()) {
        const QString name = AlarmSchemeCommon::GetAlarmNameByType(type, false, 0);
        QAction *raise = menu->addAction(QStringLiteral("%1 (%2)").arg(name).arg(type));
        QObject::connect(raise, &QAction::triggered, &source,
                         [&source, type] { source.RaiseOne(type); });
    }
    if (menu->isEmpty())
        menu->addAction(tr("No alarm schemes"))->setEnabled(false);
}

} // namespace

void AddAlarmHostMenu(QMenu *hostMenu, StandinModules &modules, AlarmSource &source)
{
    const QList<QAction *> existing = hostMenu->actions();
    // The entry that was last stays last: each insertion goes right before it, so the new ones
    // appear in the order of the calls. With an empty menu the null pointer makes them append.
    QAction *before = existing.isEmpty() ? nullptr : existing.last();
    const auto insertMenu = [hostMenu, before](const QString &title) {
        auto *menu = new QMenu(title, hostMenu);
        hostMenu->insertMenu(before, menu);
        return menu;
    };

    QMenu *devices = insertMenu(tr("&Devices"));
    QObject::connect(devices, &QMenu::aboutToShow, &source,
                     [devices, &modules, &source] { fillDevicesMenu(devices, modules, source); });
    QMenu *raise = insertMenu(tr("&Raise Alarm"));
    QObject::connect(raise, &QMenu::aboutToShow, &source,
                     [raise, &source] { fillRaiseMenu(raise, source); });

    auto *burst = new QAction(tr("Raise a &Burst..."), hostMenu);
    hostMenu->insertAction(before, burst);
    QObject::connect(burst, &QAction::triggered, &source, [hostMenu, &source] {
        bool ok = false;
        const int count = QInputDialog::getInt(hostMenu->window(), tr("Raise a Burst"),
                                               tr("Alarm events:"), 20, 1, 10000, 1, &ok);
        // ok is false when the dialog is cancelled; otherwise count is from 1 to 10000.
        if (ok)
            source.RaiseBurst(count);
    });

    AlarmEventStatusManager &status = modules.DisplayStatus();
    auto *stopRefresh = new QAction(tr("&Stop Display Refresh"), hostMenu);
    stopRefresh->setCheckable(true);
    stopRefresh->setChecked(status.IsDisplayRefreshStoped());
    hostMenu->insertAction(before, stopRefresh);
    QObject::connect(stopRefresh, &QAction::triggered, &source,
                     [&status](bool checked) { status.StopRefreshDisplay(checked); });
    // setChecked emits toggled but not triggered, so this update does not call StopRefreshDisplay
    // again.
    QObject::connect(&status, &AlarmEventStatusManager::SignalDisplayStoped, stopRefresh,
                     &QAction::setChecked);
    hostMenu->insertSeparator(before);
}

} // namespace VarnelHost
