#pragma once
#include <ModuleFixture.h>

#include <QAlarmEventListsView.h>

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class QGraphicsItem;
namespace SystemCommon {
class CustomItemViewWidget;
}

// One alarm list on show over its own stand-in host, driven as the operator drives it. Devices:
// 12 "Gate" (type 3; channels 1 "Entry" and 2 "Exit", channel ids 3 and 4), 77 "Platform"
// (type 12; channel 1 "Deck", id 7701). The module's clock stands at Day 12:00. GUI thread only.
class PagesFixture
{
public:
    static const QDate Day;

    explicit PagesFixture(const QSize &size = QSize(700, 414));
    ~PagesFixture();

    VarnelUI::QAlarmEventListsView &List() { return *m_list; }
    SystemCommon::CustomItemViewWidget &View() const;
    bool Show();

    // An occurring event of a device's channel at Day 09:00, taken in as the feed hands it over.
    void Add(int eventId, int64_t deviceId, int channelNo, int alarmType = 302,
             const QString &picturePath = QString());
    // Events 1 to count of device 12 channel 1, taken in in that order, so newest first the
    // list reads count, count - 1, ..., 1.
    void AddMany(int count, int alarmType = 302);
    // The page drawn now, as a tick draws it after new events.
    void Redraw();

    QList<QGraphicsItem *> Cards() const;
    // The event ids of the cards on show, in display order.
    QList<int> CardIds() const;
    // The ids of the listed events marked for batch handling, newest first.
    QList<int> CheckedIds() const;

    // The scroll bar pulled to the end (true: bottom), as a drag does.
    void ScrollToEnd(bool bottom);
    // One turn of the mouse wheel over the cards (down: towards the bottom).
    void Wheel(bool down);

    // Clicks the items of the type box's drop-down named by their data ("-1" is "All").
    void ClickTypes(const QStringList &types);
    // Checks tree nodes of the device selector as the operator does ("2:12" a device, "3:4" a
    // channel by its id), then presses "OK" or "Cancel".
    void ChooseDevices(const QStringList &nodes, const char *button = "btnOK");

    void PressBatchHandle();
    void PressBatchCancel();
    void ClickAll();
    // Clicks the select toggle of the card at that position, which must be in sight.
    void ClickToggle(int cardIndex);
    Qt::CheckState AllState() const;

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventListsView> m_list;
};
