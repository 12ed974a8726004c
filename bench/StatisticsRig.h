#pragma once
#include <memory>

namespace VarnelTest {
class ModuleFixture;
}
namespace VarnelUI {
class QAlarmEventListsView;
}

// Today's statistics over a full day, for the statistics benchmark: 20 configured sources
// (5 devices beyond 32-bit ids, 4 channels each, 3 alarm types each) and the given number of
// today's events spread over them, in the stand-in database; the alarm list over them.
// GUI thread only.
class StatisticsRig
{
public:
    explicit StatisticsRig(int events);
    ~StatisticsRig();

    // Seconds of one reload of the list's statistics (a query per source).
    double QueryAlarmStatistic();
    // The floor: seconds of one grouped count over the whole day in the database.
    double GroupedCount();
    // The total of the statistics the list last loaded.
    int ListedTotal() const { return m_total; }

private:
    std::unique_ptr<VarnelTest::ModuleFixture> m_host;
    std::unique_ptr<VarnelUI::QAlarmEventListsView> m_list;
    int m_total = 0;
};
