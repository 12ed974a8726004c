#pragma once
#include <HandlingDialogs.h>
#include <ModuleFixture.h>

#include <QAlarmEventListsView.h>

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QWidget;

// One alarm list over its own stand-in host, with the host's alarm schemes asking for handling
// dialogs. Device 12 "Gate" (online): channel 1 "Entry" (id 3) with dialog schemes for the types
// 301 to 312, 1080 and 6, channel 2 "Exit" (id 4) with a scheme for 302 without dialog. Device 13
// "Yard" (offline): channel 1 (id 5), a dialog scheme for 1080. The module's clock stands at Day
// 12:00 until a test moves it. GUI thread only.
class HandlingFixture
{
public:
    static const QDate Day;

    HandlingFixture();
    ~HandlingFixture();

    VarnelUI::QAlarmEventListsView &List() { return *m_list; }
    VarnelTest::ModuleFixture &Host() { return *m_host; }
    // Destroys the list, as the tab does when it goes.
    void DestroyList() { m_list.reset(); }

    // An event of the device's channel number at the time, stored as the host raises it (its
    // id written back); its source key names the channel by its id, as the schemes do.
    AlarmEventHandleInfo_t Store(int64_t deviceId, int channelNo, int alarmType,
                                 const QDateTime &time);
    // The feed hands the event over (action 1 occurs, 2 disappears).
    void Feed(const AlarmEventHandleInfo_t &event, int action = 1);
    // A result as a dialog or the host reports it.
    void Result(const AlarmEventHandleInfo_t &info, bool handled, bool removal = false);

    // A local recording of the device's channel from start on, which "View Replay" finds.
    void WriteRecording(int64_t deviceId, const QString &deviceName, int channelNo,
                        const QDateTime &start);

    // The clock moves to the moment and the five-second tick runs.
    void TickAt(const QDateTime &moment);
    void SetClock(const QDateTime &moment);

    // The handling dialogs of the list now on show.
    QList<QWidget *> ShownDialogs() const;
    // The handle state of each card on the page, by event id.
    QMap<int, int> CardStates() const;
    // The database's handle state of the event; 0 when it does not hold it.
    int StoredState(int eventId);
    // Today's statistics as the list published them last: type -> (unhandled, handled).
    QMap<int, QPair<int, int>> Statistics();
    QStringList Notifications() const;

private:
    QTemporaryDir m_records; // the local-record folder
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventListsView> m_list;
    QMap<int, QPair<int, int>> m_published;
};
