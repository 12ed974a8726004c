#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>
#include <QSharedPointer>

#include <memory>

class AlarmEventDBManager;
class AlarmEventStatusManager;
class AlarmSchemeManager;
class IACSAlarmEventListener;
class IAlarmEventListener;

// The registry of alarm event listeners.
class SYSTEMCOMMON_EXPORT IAlarmEventNotifier
{
public:
    virtual ~IAlarmEventNotifier();
    virtual int AddAlarmEventListener(IAlarmEventListener *listener) = 0;
    virtual int RemoveAlarmEventListener(IAlarmEventListener *listener) = 0;
};

// The host's alarm event manager: it hands every alarm event the host raises to the registered
// listeners, on a delivery thread of its own (never the GUI thread), one event after the other
// in the order raised, and holds the host's alarm database and display-status managers.
//
// Registration is safe from any thread, several listeners at once. Add returns 0, or -1 for a
// null listener or one already registered. Remove returns 0, or -1 for a listener that is not
// registered; it returns only once no callback to that listener is running and none will
// follow. Called from inside a callback on the delivery thread it returns at once, and the
// running callback is the listener's last. A listener must not make the delivery thread wait
// for the thread that removes it.
class SYSTEMCOMMON_EXPORT AlarmEventManager : public QObject, public IAlarmEventNotifier
{
    Q_OBJECT

public:
    // The host's one manager, or null when the host runs without alarm services. A holder
    // releases its reference on a thread of its own, never on the delivery thread (the last
    // release stops that thread).
    static QSharedPointer<AlarmEventManager> Instance();

    ~AlarmEventManager() override;

    int AddAlarmEventListener(IAlarmEventListener *listener) override;
    int RemoveAlarmEventListener(IAlarmEventListener *listener) override;
    virtual int AddACSAlarmEventListener(IACSAlarmEventListener *listener);
    virtual int RemoveACSAlarmEventListener(IACSAlarmEventListener *listener);

    // The host's alarm scheme manager (AlarmSchemeManager::Instance()); may be null.
    QSharedPointer<AlarmSchemeManager> GetAlarmSchemeManagerPtr() const;
    // Owned by the manager and alive as long as it is; either may be null.
    AlarmEventDBManager *GetAlarmEventDBManager() const;
    AlarmEventStatusManager *GetAlarmEventStatusManager() const;

protected:
    // Takes both managers (either may be null) as its Qt children.
    AlarmEventManager(AlarmEventDBManager *dbManager, AlarmEventStatusManager *statusManager);

    static void SetInstance(const QSharedPointer<AlarmEventManager> &manager);
    // Queues the event: on the delivery thread it is stored in the database (when there is one,
    // which gives it its event id) and then handed to the listeners of its kind, to the
    // disappear callbacks for action 2 and to the occur callbacks otherwise.
    void PostAlarmEvent(const AlarmEvent_t &event, bool accessControl);
    // Returns once every event posted before the call has been delivered.
    void WaitUntilDelivered();

private:
    AlarmEventDBManager *const m_dbManager;
    AlarmEventStatusManager *const m_statusManager;
    struct Private;
    std::unique_ptr<Private> d; // listener registries and the delivery thread
};
