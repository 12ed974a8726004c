/*
 * Builds a list of made-up alarms in memory, oldest day first, and hands it to the database
 * manager in a single insert call. One seeded generator supplies the event counts, alarm times,
 * handled choices and handling delays, so the order of the loops and draws is part of the result:
 * an added or moved draw changes everything generated after it. Dates are counted back from the
 * current day.
 */
#include "alarmdb/AlarmHistorySeeder.h"

#include <support/SourceId.h>

#include <SystemCommon/AlarmEventDBManager.h>

#include <QDate>
#include <QRandomGenerator>

namespace SourceId = StandinSupport::SourceId;

using SystemCommon::Standin::AlarmHistorySeeder;

namespace {

const int kMaxDays = 366;
const int kMaxEventsPerDay = 6; // per source and alarm type

AlarmEventHandleInfo_t seededEvent(const AlarmHistorySeeder::Source &source, int alarmType,
                                   const QDateTime &time)
{
    AlarmEventHandleInfo_t event;
    event.iAlarmType = alarmType;
    event.iAction = 1;
    event.strSourceId = SourceId::Make(source.first, source.second);
    event.strSourceKey = event.strSourceId;
    event.tAlarmTime = time.toSecsSinceEpoch();
    event.dtAlarmTime = time;
    event.strTimeText = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return event;
}

void handle(AlarmEventHandleInfo_t &event, QRandomGenerator &random)
{
    event.iHandleState = 2;
    event.strHandler = QStringLiteral("operator");
    // The delay is 60 to 3659 seconds. It builds on dtAlarmTime, so the event must already have
    // its time; a late alarm can be handled after midnight.
    event.dtHandleTime = event.dtAlarmTime.addSecs(60 + random.bounded(3600));
    event.strRemark = QStringLiteral("Checked on site");
}

} // namespace

int AlarmHistorySeeder::Seed(AlarmEventDBManager &database, int days,
                             const QVector<Source> &sources, const QVector<int> &alarmTypes,
                             quint32 randomSeed)
{
    if (days < 1 || days > kMaxDays)
        return -1;
    QRandomGenerator random(randomSeed);
    const QDate today = QDate::currentDate();
    QVector<AlarmEventHandleInfo_t> events;
    for (int age = days; age >= 1; --age) {
        const QDateTime dayStart(today.addDays(-age), QTime(0, 0));
        // Measured between two local midnights, because a day with a clock change may last 82800
        // or 90000 seconds instead of 86400.
        const qint64 daySeconds = dayStart.secsTo(QDateTime(today.addDays(-age + 1), QTime(0, 0)));
        // Yesterday about half handled, a week back and beyond nearly all.
        const int handledPercent = qMin(95, 40 + 10 * age);
        for (int t = 0; t < alarmTypes.size(); ++t) {
            // Earlier types in the list are the busier ones.
            const int typeMax = qMax(1, kMaxEventsPerDay - t);
            for (const Source &source : sources) {
                // The bound is exclusive, hence the + 1: the first type gets 0 to 6 events, the
                // sixth and later ones 0 or 1.
                const int count = random.bounded(typeMax + 1);
                for (int i = 0; i < count; ++i) {
                    const QDateTime time = dayStart.addSecs(random.bounded(int(daySeconds)));
                    AlarmEventHandleInfo_t event = seededEvent(source, alarmTypes.at(t), time);
                    // Draws run from 0 to 99. At age 1 the limit is 50, so 0 to 49 mean handled;
                    // from age 6 on the cap of 95 applies.
                    if (random.bounded(100) < handledPercent)
                        handle(event, random);
                    events.append(event);
                }
            }
        }
    }
    if (database.InsertAlarmEvents(events) != 0)
        return -1;
    return events.size();
}
