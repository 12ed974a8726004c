#pragma once
#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace VarnelUI {

// The clock by which the module tells what "today" is: the local date and time, unless a test
// has fixed it to a moment of its choosing (so that a day change can be driven without waiting
// for midnight). Any thread.
namespace AlarmDayClock {

// Today, and its window in seconds since the epoch: 00:00:00 to 23:59:59 local time, both
// inclusive.
struct Day
{
    QDate date;
    int64_t start = 0;
    int64_t end = 0;
};

QDateTime CurrentDateTime();
int64_t CurrentSecsSinceEpoch();
// Kept until the clock leaves the day, so that asking costs no time-zone conversion.
Day Today();
QDate CurrentDate();

// Every later reading gives this moment; an invalid moment gives the real clock back.
void SetFixedDateTime(const QDateTime &moment);

} // namespace AlarmDayClock
} // namespace VarnelUI
