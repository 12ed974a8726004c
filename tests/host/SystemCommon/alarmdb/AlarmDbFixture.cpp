/*
 * Builds the alarm rows that the database tests share, the query condition that selects their day,
 * and the short texts and id lists that answers are compared with. All times are derived from one
 * local midnight. The tests refer to rows by id, and ids follow the order of insertion, so
 * changing that order changes what the expected values mean.
 */
#include "AlarmDbFixture.h"

#include <AlarmEventBuilder.h>

#include <QSqlDatabase>
#include <QSqlQuery>

namespace AlarmDbFixture {

// The next two constants are computed from this one at start-up, so it has to be defined before
// them.
const QDateTime kDay(QDate(2024, 3, 10), QTime(0, 0));
const qint64 kDayStart = kDay.toSecsSinceEpoch();
// The last second of the day, since the query window includes both ends. addDays follows the
// calendar, so this holds even where the local day is not 24 hours long.
const qint64 kDayEnd = kDay.addDays(1).toSecsSinceEpoch() - 1;
// Written as type:unhandled/handled. For 302, rows 1, 4 and 9 are unhandled and row 2 is handled,
// which gives 3/1; rows 6 and 10 lie outside the day.
const QString kFixtureDayCounts = QStringLiteral("5:1/1 302:3/1 303:2/0");

AlarmEventHandleInfo_t makeEvent(const QString &sourceId, int type, qint64 time, int state,
                                 int action)
{
    AlarmEventHandleInfo_t event = VarnelTest::AlarmEventBuilder(type)
                                       .Source(sourceId)
                                       .Time(time)
                                       .Action(action)
                                       .HandleState(state)
                                       .HandleInfo();
    if (state == 2) {
        event.strHandler = QStringLiteral("ann");
        event.dtHandleTime = QDateTime::fromSecsSinceEpoch(time + 60);
    }
    return event;
}

QVector<AlarmEventHandleInfo_t> fixtureEvents()
{
    const qint64 h = 3600;
    return {
        makeEvent("12$1$0$1", 302, kDayStart + 1 * h, 16),
        makeEvent("12$1$0$1", 302, kDayStart + 2 * h, 2),
        makeEvent("12$1$0$2", 303, kDayStart + 3 * h, 16),
        makeEvent("345$1$0$1", 302, kDayStart + 4 * h, 16),
        makeEvent("345$1$0$1", 5, kDayStart + 5 * h, 2),
        makeEvent("12$1$0$1", 302, kDayStart - 1, 16),
        makeEvent("12$1$0$1", 303, kDayEnd, 16),
        makeEvent("999$1$0$1", 5, kDayStart + 6 * h, 16),
        makeEvent("12$1$0$1", 302, kDayStart + 7 * h, 16, 2),
        makeEvent("12$1$0$1", 302, kDayEnd + 1, 2),
    };
}

AlarmQueryCondition dayCondition(const char *devices, const char *types, int channel)
{
    AlarmQueryCondition cond;
    cond.strDevices = devices;
    cond.strAlarmTypes = types;
    cond.tStart = kDayStart;
    cond.tEnd = kDayEnd;
    cond.iChannel = channel;
    return cond;
}

QString countsText(AlarmEventDBManager &db, const AlarmQueryCondition &cond)
{
    Counts counts;
    if (db.QueryAlarmHandleInfo(cond, counts) != 0)
        return QStringLiteral("query failed");
    return CountsText(counts);
}

QVector<int> idsOf(const QList<AlarmEventHandleInfo_t> &events)
{
    QVector<int> ids;
    for (const AlarmEventHandleInfo_t &event : events)
        ids << event.iEventId;
    return ids;
}

bool runOnFile(const QString &path, const QString &statement)
{
    bool ran = false;
    {
        // The connection and the query live in this inner block because Qt requires them to be
        // gone before removeDatabase is called on their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("other"));
        db.setDatabaseName(path);
        ran = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return ran;
}

} // namespace AlarmDbFixture
