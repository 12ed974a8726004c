#pragma once
#include <ModuleFixture.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

namespace SystemCommon {
class RingDataBar;
}
namespace VarnelUI {
class QAlarmEventRealStatistic;
class QAlarmEventShowView;
} // namespace VarnelUI

// The statistics strip over the stand-in host, shown inside a window so that its ring row has
// the width a test asks for. Device 12 (channels 1 to 3) has schemes for types 302, 303 and 5;
// the host's clock stands at noon of kToday. GUI thread only.
class StripRig
{
public:
    static const QDate kToday;

    StripRig();
    ~StripRig();

    VarnelUI::QAlarmEventShowView &Strip() { return *m_strip; }
    VarnelTest::ModuleFixture &Host() { return *m_host; }

    // Resizes the strip so that its ring row ("wgtShowView") is this wide.
    void SetRingRowWidth(int width);
    // The rings in the ring row, left to right (rings waiting for deletion are not in it).
    QList<SystemCommon::RingDataBar *> Rings() const;
    // The page-1 widget in the ring row, or null.
    VarnelUI::QAlarmEventRealStatistic *Page1() const;
    // Publishes counts as the list does once a second (bRefresh false).
    void Publish(const QMap<int, QPair<int, int>> &counts, bool refresh = false,
                 bool resetPage = false);
    // Runs the event loop until the newest seven-day load has reported.
    bool WaitForSevenDay();

    // Counts of the given types, type t -> (t unhandled... ): each type's unhandled count is
    // given, none handled.
    static QMap<int, QPair<int, int>> Unhandled(const QMap<int, int> &unhandledByType);
    // n types from 1001 up, the first with the most events.
    static QMap<int, QPair<int, int>> Types(int n);
    // Stores events of device 12 channel 1.
    void StoreEvents(int alarmType, const QDate &day, int count, int handleState = 16,
                     int firstSecond = 0);

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    QWidget m_window;
    VarnelUI::QAlarmEventShowView *m_strip = nullptr; // child of m_window
};
