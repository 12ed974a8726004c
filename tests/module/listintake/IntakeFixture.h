#pragma once
#include <ModuleFixture.h>

#include <QAlarmEventListsView.h>

#include <QList>
#include <QSignalSpy>
#include <QString>

#include <memory>

class AlarmEventDBManager;
class QGraphicsItem;

// One alarm list over its own stand-in host. Devices: 12 (channel ids 3, 4 are channels 1, 2)
// and 5000000001 (channel id 500000000101 is channel 1). Configured sources: 12 channel id 3
// with 302 and 303, 12 channel id 4 with 5, and 5000000001 with 302. The module's clock stands
// at Day 12:00. GUI thread only.
class IntakeFixture
{
public:
    static const QDate Day;

    IntakeFixture();
    ~IntakeFixture();

    static qint64 At(const QDate &day, int hour, int minute = 0, int second = 0);
    // An occurring event of device 12 channel 1 (source "12$1$0$1").
    static AlarmEvent_t Event(int eventId, int alarmType, qint64 alarmTime = At(Day, 9));

    VarnelTest::ModuleFixture &Host() { return *m_host; }
    AlarmEventDBManager &Database() { return m_host->Database(); }
    VarnelUI::QAlarmEventListsView &List() { return *m_list; }
    // Destroys the list now (its host stays).
    void DestroyList() { m_list.reset(); }

    QList<int> ListedIds() const;
    // The event ids of the cards on show, in display order.
    QList<int> CardIds() const;
    QList<QGraphicsItem *> Cards() const;
    // The data of every item of the type combo box.
    QStringList ComboData() const;

    // SignalAlarmNumberChanged, as "type:unhandled/handled ...|bRefresh|bResetPage".
    QSignalSpy &Published() { return *m_published; }
    QString LastPublished() const;

    // Long enough for one refresh tick to have passed, from any moment.
    static void WaitPastTick();

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventListsView> m_list;
    std::unique_ptr<QSignalSpy> m_published;
};
