#pragma once
#include <AlarmCountsText.h>
#include <SystemCommon/AlarmEventDBManager.h>

#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

// The alarm database's test fixture: ten events around one day, ids 1 to 10 in this order.
//
//  id  source    type  time                state
//   1  12 ch 1    302  day + 1 h           16
//   2  12 ch 1    302  day + 2 h            2
//   3  12 ch 2    303  day + 3 h           16
//   4  345 ch 1   302  day + 4 h           16
//   5  345 ch 1     5  day + 5 h            2
//   6  12 ch 1    302  the second before   16
//   7  12 ch 1    303  the day's last one  16
//   8  999 ch 1     5  day + 6 h           16
//   9  12 ch 1    302  day + 7 h           16   a disappear record
//  10  12 ch 1    302  the next midnight    2
namespace AlarmDbFixture {

using Counts = QMap<int, QPair<int, int>>;

extern const QDateTime kDay;
extern const qint64 kDayStart;
extern const qint64 kDayEnd;
// The day's counts over every device and type, as countsText writes them.
extern const QString kFixtureDayCounts;

AlarmEventHandleInfo_t makeEvent(const QString &sourceId, int type, qint64 time, int state,
                                 int action = 1);
QVector<AlarmEventHandleInfo_t> fixtureEvents();
// The day's window with these lists and channel.
AlarmQueryCondition dayCondition(const char *devices = "", const char *types = "", int channel = -1);

using VarnelTest::CountsText;
// CountsText of the database's answer to the condition, or "query failed".
QString countsText(AlarmEventDBManager &db, const AlarmQueryCondition &cond);
QVector<int> idsOf(const QList<AlarmEventHandleInfo_t> &events);

// Runs a statement through a second connection to the same file: a fault inside the database
// itself, or a change the manager did not make. False when it could not be run.
bool runOnFile(const QString &path, const QString &statement);

} // namespace AlarmDbFixture
