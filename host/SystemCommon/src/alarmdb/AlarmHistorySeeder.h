#pragma once
#include <QPair>
#include <QVector>

#include <cstdint>

class AlarmEventDBManager;

namespace SystemCommon::Standin {

// Fills the days before today with a plausible alarm history, so that a fresh database shows
// seven-day figures: for each day, source and alarm type a few events at random times, most
// of them handled, older days more so than recent ones. Today is never touched.
class AlarmHistorySeeder
{
public:
    // A source: device id and channel number.
    using Source = QPair<int64_t, int>;

    // Stores the history of the given number of days (1 to 366) in one transaction and
    // returns the number of events stored, or -1 when nothing could be stored. The same
    // randomSeed gives the same history.
    static int Seed(AlarmEventDBManager &database, int days, const QVector<Source> &sources,
                    const QVector<int> &alarmTypes, quint32 randomSeed = 1);
};

} // namespace SystemCommon::Standin
