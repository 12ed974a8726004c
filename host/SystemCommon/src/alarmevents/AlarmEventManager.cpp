#include <SystemCommon/AlarmEventManager.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>

#include <libtql/VkPrintLog.h>

#include <support/DeliveryThread.h>
#include <support/ListenerSet.h>

#include "devices/HostInstance.h"
#include "logging/RepeatedFailureLog.h"

namespace {

HostInstance<AlarmEventManager> &instanceSlot()
{
    static HostInstance<AlarmEventManager> slot;
    return slot;
}

} // namespace

struct AlarmEventManager::Private
{
    StandinSupport::ListenerSet<IAlarmEventListener> listeners;
    StandinSupport::ListenerSet<IACSAlarmEventListener> acsListeners;
    // Every alarm fails to be stored while the database does: one line, then a count.
    SystemCommon::Standin::RepeatedFailureLog storeFailures{""};
    StandinSupport::DeliveryThread delivery; // last: ends before the registries go
};

QSharedPointer<AlarmEventManager> AlarmEventManager::Instance()
{
    return instanceSlot().Get();
}

void AlarmEventManager::SetInstance(const QSharedPointer<AlarmEventManager> &manager)
{
    instanceSlot().Set(manager);
}

AlarmEventManager::AlarmEventManager(AlarmEventDBManager *dbManager,
                                     AlarmEventStatusManager *statusManager)
    : m_dbManager(dbManager)
    , m_statusManager(statusManager)
    , d(new Private)
{
    if (m_dbManager)
        m_dbManager->setParent(this);
    if (m_statusManager)
        m_statusManager->setParent(this);
}

// d goes before the QObject base deletes the database: what is still queued is stored and
// delivered first.
AlarmEventManager::~AlarmEventManager() = default;

int AlarmEventManager::AddAlarmEventListener(IAlarmEventListener *listener)
{
    return d->listeners.Add(listener);
}

int AlarmEventManager::RemoveAlarmEventListener(IAlarmEventListener *listener)
{
    return d->listeners.Remove(listener);
}

int AlarmEventManager::AddACSAlarmEventListener(IACSAlarmEventListener *listener)
{
    return d->acsListeners.Add(listener);
}

int AlarmEventManager::RemoveACSAlarmEventListener(IACSAlarmEventListener *listener)
{
    return d->acsListeners.Remove(listener);
}

QSharedPointer<AlarmSchemeManager> AlarmEventManager::GetAlarmSchemeManagerPtr() const
{
    return AlarmSchemeManager::Instance();
}

AlarmEventDBManager *AlarmEventManager::GetAlarmEventDBManager() const
{
    return m_dbManager;
}

AlarmEventStatusManager *AlarmEventManager::GetAlarmEventStatusManager() const
{
    return m_statusManager;
}

void AlarmEventManager::PostAlarmEvent(const AlarmEvent_t &event, bool accessControl)
{
    // The job must not reach through d: the manager's destructor runs the last jobs.
    Private *registries = d.get();
    AlarmEventDBManager *database = m_dbManager;
    d->delivery.Post([registries, database, event = AlarmEvent_t(event), accessControl]() mutable {
        static const char *const kOperation = "AlarmEventManager::PostAlarmEvent";
        if (database && database->InsertAlarmEvent(event) != 0)
            registries->storeFailures
                .Failed(__FILE__, __LINE__, kOperation, tql::VK_LOG_WARN,
                        QStringLiteral("event of type %1 not stored; delivered all the same")
                            .arg(event.iAlarmType));
        else if (database)
            registries->storeFailures.Succeeded(__FILE__, __LINE__, kOperation);
        const bool disappear = event.iAction == 2;
        if (accessControl) {
            registries->acsListeners.ForEach([&](IACSAlarmEventListener *listener) {
                if (disappear)
                    listener->OnACSAlarmEventDisappearCallback(&event);
                else
                    listener->OnACSAlarmEventOccurCallback(&event);
            });
        } else {
            registries->listeners.ForEach([&](IAlarmEventListener *listener) {
                if (disappear)
                    listener->OnAlarmEventDisappearCallback(&event);
                else
                    listener->OnAlarmEventOccurCallback(&event);
            });
        }
    });
}

void AlarmEventManager::WaitUntilDelivered()
{
    d->delivery.Flush();
}
