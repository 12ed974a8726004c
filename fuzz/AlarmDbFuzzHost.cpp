/*
 * Turns a string of fuzz bytes into alarm rows and a query condition, stores the rows in a real
 * database file and compares what the alarm database answers with a simple model worked out in
 * memory. Two connections share the file: the manager under test, and a plain SQL one that clears
 * the tables, can write rows directly and reads back what is really stored. Run first checks
 * storage, then derives from the stored rows what the queries should return. Conditions the model
 * calls malformed must be refused with the outputs left as they were. The check functions return
 * an empty string for success and a description of the first fault otherwise.
 */
#include "AlarmDbFuzzHost.h"

#include "FuzzInputReader.h"

#include <SystemCommon/AlarmInfoText.h>

#include "alarmdb/AlarmQueryFilter.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int kMaxRows = 8;
// Well-formed conditions with more ids than this, devices and types together, are not queried at
// all.
constexpr int kLongestQueriedList = 1000;

enum Switch : uint8_t {
    // Set, the rows are written by plain SQL on the second connection; clear, they go through
    // InsertAlarmEvents. The choice also decides how info and handling time are compared on
    // reading back.
    RawRows = 1,
};

// Bits of FuzzRow::flags, which combine freely: 5 is a valid row without a device. NullDevice and
// NullChannel take effect only for rows written by plain SQL.
enum RowFlag : uint8_t {
    Valid = 1,
    SkipAcs = 2,
    NullDevice = 4,
    NullChannel = 8,
    NullHandleTime = 16,
};

// One input row before it is stored. deviceId and channel are used only by writeRawRows; eventOf
// does not pass them on, so for batch rows the stored columns are read from the table instead.
struct FuzzRow
{
    int32_t alarmType = 0;
    int32_t action = 0;
    int32_t state = 0;
    int64_t alarmTime = 0;
    int64_t deviceId = 0;
    int32_t channel = 0;
    int64_t handleTime = 0;
    uint8_t flags = 0;
    QString sourceId, sourceKey, picPath, timeText, handler, remark;
    QByteArray info, extData;
};

struct FuzzInput
{
    uint8_t switches = 0;
    AlarmQueryCondition cond;
    int32_t dealType = 0;
    int32_t alarmType = 0;
    QVector<FuzzRow> rows;
};

// The order and width of these reads are the input format. Changing, adding or removing one gives
// every saved input a different meaning from that point on.
FuzzInput readInput(const uint8_t *data, size_t size)
{
    FuzzInputReader reader(data, size);
    FuzzInput input;
    input.switches = reader.Take<quint8>();
    input.cond.tStart = reader.Take<qint64>();
    input.cond.tEnd = reader.Take<qint64>();
    input.cond.iChannel = reader.Take<qint32>();
    input.dealType = reader.Take<qint32>();
    input.alarmType = reader.Take<qint32>();
    input.cond.strDevices = reader.TakeStdString();
    input.cond.strAlarmTypes = reader.TakeStdString();
    // The remainder brings any byte into 0 to 8 instead of rejecting it: 255 % 9 gives 3 rows.
    const int count = reader.Take<quint8>() % (kMaxRows + 1);
    for (int i = 0; i < count; ++i) {
        FuzzRow row;
        row.alarmType = reader.Take<qint32>();
        row.action = reader.Take<qint32>();
        row.state = reader.Take<qint32>();
        row.alarmTime = reader.Take<qint64>();
        row.deviceId = reader.Take<qint64>();
        row.channel = reader.Take<qint32>();
        row.handleTime = reader.Take<qint64>();
        row.flags = reader.Take<quint8>();
        row.sourceId = reader.TakeText();
        row.sourceKey = reader.TakeText();
        row.picPath = reader.TakeText();
        row.timeText = reader.TakeText();
        row.handler = reader.TakeText();
        row.remark = reader.TakeText();
        row.info = reader.TakeSized();
        row.extData = reader.TakeSized();
        input.rows.append(row);
    }
    return input;
}

// The seconds that a QDateTime can hold without its milliseconds overflowing.
bool fitsDateTime(int64_t seconds)
{
    // QDateTime counts in milliseconds, so seconds are multiplied by 1000. The bound is the
    // largest 64-bit value divided by 1000, less one, and is applied strictly on both sides.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000 - 1;
    return seconds > -kLimit && seconds < kLimit;
}

// What the row's handling time is as a record carries it: invalid when there is none.
QDateTime handleTimeOf(const FuzzRow &row)
{
    // A time too large for QDateTime is treated like a missing one, so a batch row carries an
    // invalid date-time in both cases.
    if ((row.flags & NullHandleTime) || !fitsDateTime(row.handleTime))
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(row.handleTime);
}

// The row as the host hands it to InsertAlarmEvents.
AlarmEventHandleInfo_t eventOf(const FuzzRow &row)
{
    AlarmEventHandleInfo_t event;
    event.iAlarmType = row.alarmType;
    event.iAction = row.action;
    event.iHandleState = row.state;
    event.tAlarmTime = row.alarmTime;
    event.bValid = row.flags & Valid;
    event.bSkipAcs = row.flags & SkipAcs;
    event.strSourceId = row.sourceId;
    event.strSourceKey = row.sourceKey;
    event.strPicPath = row.picPath;
    event.strTimeText = row.timeText;
    event.strHandler = row.handler;
    event.strRemark = row.remark;
    event.dtHandleTime = handleTimeOf(row);
    event.baExtData = row.extData;
    // The length is the smaller of the two sizes, so the copy neither reads past the input nor
    // writes past the field. Longer text is cut and then has no terminating zero.
    std::memcpy(event.szInfo, row.info.constData(),
                std::min(sizeof event.szInfo, size_t(row.info.size())));
    return event;
}

// The info field a stored row reads back as: its first 256 bytes, padded with zero bytes.
QByteArray infoFieldOf(const QByteArray &stored)
{
    // Three stored bytes are followed by 253 zeros; 300 are cut to 256 and nothing is appended.
    QByteArray field = stored.left(256);
    field.append(QByteArray(256 - field.size(), '\0'));
    return field;
}

// An optional "-" and at least one digit, nothing else.
bool isDecimal(const QString &text)
{
    // Stricter than toLongLong, which would accept "+5". An empty text and a lone "-" fail because
    // no digit follows start; leading zeros, as in "007", pass.
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The condition's id list read by its documented grammar, independently of the database's
// own parser: "" is every id; otherwise "(" decimal integers within [min, max] joined by ","
// ")". The count includes repeated ids, as each is a bound value.
struct IdList
{
    // Stays false until the whole list has been read, so every early return means refused. ids may
    // then be partly filled and must not be used.
    bool wellFormed = false;
    bool all = false;
    QSet<qint64> ids;
    int count = 0;

    IdList(const std::string &text, qint64 min, qint64 max)
    {
        if (text.empty()) {
            wellFormed = all = true;
            return;
        }
        // The explicit length keeps embedded zero bytes, and Latin-1 maps each byte to one
        // character, so no byte is dropped or merged before the grammar is checked.
        const QString latin = QString::fromLatin1(text.data(), int(text.size()));
        if (!latin.startsWith(QLatin1Char('(')) || !latin.endsWith(QLatin1Char(')')))
            return;
        // Passing both tests above takes at least two characters, so the length given to mid is
        // never negative. "()" splits into one empty entry, which isDecimal refuses.
        const QStringList entries = latin.mid(1, latin.size() - 2).split(QLatin1Char(','));
        for (const QString &entry : entries) {
            if (!isDecimal(entry))
                return;
            bool ok = false;
            // ok turns false for digits that overflow 64 bits; the range test then applies the
            // narrower limits used for alarm types.
            const qint64 id = entry.toLongLong(&ok);
            if (!ok || id < min || id > max)
                return;
            ids.insert(id);
        }
        // Counts entries, not distinct ids: "(5,5)" leaves one id in the set but a count of 2.
        count = entries.size();
        wellFormed = true;
    }

    bool Contains(const QVariant &value) const
    {
        // A null column belongs to no explicit list, as in SQL, where NULL IN (...) is never true.
        // Only the empty list, meaning every id, lets it through.
        return all || (!value.isNull() && ids.contains(value.toLongLong()));
    }
};

// One stored row's columns that conditions test, as the table holds them.
struct StoredRow
{
    int eventId = 0;
    qint64 alarmTime = 0;
    int alarmType = 0;
    int state = 0;
    QVariant deviceId;
    QVariant channel;
    int input = -1; // the index of the input row it was written from
};

struct Expectation
{
    // A reference, so the condition must outlive this object; Run keeps both in the same scope.
    const AlarmQueryCondition &cond;
    IdList devices;
    IdList types;

    explicit Expectation(const AlarmQueryCondition &condition)
        : cond(condition)
        , devices(condition.strDevices, std::numeric_limits<qint64>::min(),
                  std::numeric_limits<qint64>::max())
        , types(condition.strAlarmTypes, std::numeric_limits<qint32>::min(),
                std::numeric_limits<qint32>::max())
    {
    }

    bool ListsAccepted() const
    {
        // Two well-formed lists can still be refused together for their length. Lists of 3 and 4
        // ids, for example, compare 2 + 3 + 4 = 9 with the limit; an empty list adds nothing.
        return devices.wellFormed && types.wellFormed
               && 2 + devices.count + types.count <= AlarmQueryFilter::kMaxBoundValues;
    }

    // alarmType and dealType -1: any.
    bool Matches(const StoredRow &row, int dealType, int alarmType) const
    {
        // Both ends of the time range are included, so a start after the end matches nothing. A
        // row with a null channel matches only when the condition's channel is -1.
        return row.alarmTime >= cond.tStart && row.alarmTime <= cond.tEnd
               && devices.Contains(row.deviceId) && types.Contains(row.alarmType)
               && (cond.iChannel == -1
                   || (!row.channel.isNull() && row.channel.toInt() == cond.iChannel))
               && (alarmType == -1 || row.alarmType == alarmType)
               && (dealType == -1 || row.state == dealType);
    }
};

bool validDealType(int dealType)
{
    // -1 stands for any state; 2 and 16 are the same two states that insertRows expects a batch to
    // be accepted with.
    return dealType == -1 || dealType == 2 || dealType == 16;
}

// A read-back record against the row it was stored from.
QString checkReadBack(const AlarmEventHandleInfo_t &read, const StoredRow &stored,
                      const FuzzRow &row, bool raw)
{
    if (read.iEventId != stored.eventId || read.iAlarmType != row.alarmType
        || read.iAction != row.action || read.iHandleState != row.state
        || read.tAlarmTime != row.alarmTime)
        return QStringLiteral("a stored number read back changed");
    // An invalid date-time is let through, because the alarm time can be any 64-bit number,
    // including ones QDateTime cannot hold.
    if (read.dtAlarmTime.isValid() && read.dtAlarmTime.toSecsSinceEpoch() != read.tAlarmTime)
        return QStringLiteral("the alarm date-time read back disagrees with the alarm time");
    if (read.strSourceId != row.sourceId || read.strSourceKey != row.sourceKey
        || read.strPicPath != row.picPath || read.strTimeText != row.timeText
        || read.strHandler != row.handler || read.strRemark != row.remark
        || read.baExtData != row.extData)
        return QStringLiteral("a stored text read back changed");
    if (read.bValid != bool(row.flags & Valid) || read.bSkipAcs != bool(row.flags & SkipAcs))
        return QStringLiteral("a stored flag read back changed");
    const QByteArray info(read.szInfo, sizeof read.szInfo);
    // Raw rows are compared over the whole field, including bytes after a zero. Batch rows are
    // compared through AlarmInfoBytes on both sides, with eventOf cutting the input just as it was
    // cut for storing.
    if (raw ? info != infoFieldOf(row.info) : AlarmInfoBytes(read) != AlarmInfoBytes(eventOf(row)))
        return QStringLiteral("the info text read back changed");
    if (raw) {
        const bool hasTime = !(row.flags & NullHandleTime);
        // A valid time is a fault if none was stored or if its seconds differ. An invalid one is a
        // fault only if a time was stored that QDateTime could have held.
        if (read.dtHandleTime.isValid()
                ? !hasTime || read.dtHandleTime.toSecsSinceEpoch() != row.handleTime
                : hasTime && fitsDateTime(row.handleTime))
            return QStringLiteral("the handling time read back changed");
    } else if (read.dtHandleTime != handleTimeOf(row)) {
        return QStringLiteral("the handling time read back changed");
    }
    return QString();
}

QString checkRefused(AlarmEventDBManager &db, const AlarmQueryCondition &cond, int dealType,
                     int alarmType, bool listsAccepted)
{
    // The outputs start with recognisable contents, so a refused query that clears or fills one of
    // them is noticed as well as one that returns the wrong code.
    const QList<AlarmEventHandleInfo_t> listSentinel{AlarmEventHandleInfo_t()};
    const QMap<int, QPair<int, int>> countSentinel{{-7, {7, 7}}};
    const QVector<QPair<int, int>> totalSentinel{{-7, 7}};
    QList<AlarmEventHandleInfo_t> list = listSentinel;
    int number = -7;
    int total = -7;
    QMap<int, QPair<int, int>> counts = countSentinel;
    QVector<QPair<int, int>> totals = totalSentinel;
    if (db.QueryAlarmCurDayDate(cond, dealType, list) != -1 || list.size() != 1
        || db.QueryAlarmDateNum(cond, dealType, number, alarmType) != -1 || number != -7)
        return QStringLiteral("a malformed condition or deal type was not refused untouched");
    // With acceptable lists only the deal type was wrong. The three queries below take no deal
    // type, so they have no reason to refuse.
    if (listsAccepted)
        return QString();
    if (db.QueryAlarmHandleInfo(cond, counts) != -1 || counts != countSentinel
        || db.QueryAlarmSevenDayData(cond, totals) != -1 || totals != totalSentinel
        || db.QueryAlarmTodayTotalNum(cond, alarmType, total) != -1 || total != -7)
        return QStringLiteral("a malformed condition was not refused untouched");
    return QString();
}

// Rows as any writer might have left them: columns that disagree with the source id, missing
// ids and channels, info of any length. A row the table's checks refuse is simply not there.
void writeRawRows(QSqlQuery &sql, const QVector<FuzzRow> &rows, QHash<int, int> &written)
{
    sql.prepare(QStringLiteral(
        "INSERT INTO alarm_event (alarm_time, alarm_type, device_id, channel, handle_state, "
        "action, source_id, source_key, pic_path, ext_data, info, valid, skip_acs, time_text, "
        "handler, handle_time, remark) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?)"));
    for (int r = 0; r < rows.size(); ++r) {
        const FuzzRow &row = rows.at(r);
        // The values are bound by position, so their order must match the column list above. A
        // QVariant built from a type alone is null and is stored as NULL.
        const QVariantList values{qint64(row.alarmTime),
                                  row.alarmType,
                                  (row.flags & NullDevice) ? QVariant(QVariant::LongLong)
                                                           : QVariant(qint64(row.deviceId)),
                                  (row.flags & NullChannel) ? QVariant(QVariant::Int)
                                                            : QVariant(row.channel),
                                  row.state,
                                  row.action,
                                  row.sourceId,
                                  row.sourceKey,
                                  row.picPath,
                                  row.extData,
                                  row.info,
                                  int(bool(row.flags & Valid)),
                                  int(bool(row.flags & SkipAcs)),
                                  row.timeText,
                                  row.handler,
                                  (row.flags & NullHandleTime) ? QVariant(QVariant::LongLong)
                                                               : QVariant(qint64(row.handleTime)),
                                  row.remark};
        for (int i = 0; i < values.size(); ++i)
            sql.bindValue(i, values.at(i));
        // A row that breaks a table constraint fails alone: SQLite undoes that statement and keeps
        // the transaction open. Leaving it out of written makes readStored expect it to be absent.
        if (sql.exec())
            written.insert(sql.lastInsertId().toInt(), r);
    }
}

// The rows through the host's own batch insert: all or none.
QString insertRows(AlarmEventDBManager &db, const QVector<FuzzRow> &rows, QHash<int, int> &written)
{
    QVector<AlarmEventHandleInfo_t> events;
    for (const FuzzRow &row : rows)
        events.append(eventOf(row));
    // True for no rows as well, so an empty batch is expected to succeed.
    const bool allValid = std::all_of(rows.cbegin(), rows.cend(), [](const FuzzRow &row) {
        return row.state == 2 || row.state == 16;
    });
    const bool storedAll = db.InsertAlarmEvents(events) == 0;
    if (storedAll != allValid)
        return QStringLiteral("a batch was stored although a state was invalid, or refused "
                              "although all were valid");
    // The ids are read from the events after the call, which must have filled them in. After a
    // refusal written stays empty, and readStored then reports any row of the batch that was
    // stored after all.
    for (int r = 0; storedAll && r < events.size(); ++r)
        written.insert(events.at(r).iEventId, r);
    return QString();
}

// What the table holds, in its own columns, each row with the input row it was written from.
QString readStored(QSqlQuery &sql, const QHash<int, int> &written, QVector<StoredRow> &stored)
{
    if (!sql.exec(QStringLiteral("SELECT event_id, alarm_time, alarm_type, handle_state, "
                                 "device_id, channel FROM alarm_event")))
        return QStringLiteral("could not read the table: ") + sql.lastError().text();
    while (sql.next()) {
        StoredRow row;
        row.eventId = sql.value(0).toInt();
        row.alarmTime = sql.value(1).toLongLong();
        row.alarmType = sql.value(2).toInt();
        row.state = sql.value(3).toInt();
        row.deviceId = sql.value(4);
        row.channel = sql.value(5);
        // Input indexes start at 0, so -1 is the mark for an event id that nobody recorded.
        row.input = written.value(row.eventId, -1);
        if (row.input < 0)
            return QStringLiteral("the table holds a row that was never written");
        stored.append(row);
    }
    // Unknown ids were ruled out in the loop, so a difference in size here means that a recorded
    // row is gone.
    if (stored.size() != written.size())
        return QStringLiteral("a row written is not in the table");
    return QString();
}

QString checkKnownTypes(AlarmEventDBManager &db, const QVector<StoredRow> &stored)
{
    QVector<int> knownTypes;
    for (const StoredRow &row : stored)
        knownTypes.append(row.alarmType);
    // The query has to return each type once, in ascending order: rows of types 5, 3 and 5 give 3,
    // 5. This holds for rows written by plain SQL too.
    std::sort(knownTypes.begin(), knownTypes.end());
    knownTypes.erase(std::unique(knownTypes.begin(), knownTypes.end()), knownTypes.end());
    QVector<int> types;
    if (db.QueryAllAlarmType(types) != 0 || types != knownTypes)
        return QStringLiteral("the known alarm types are not the stored ones");
    return QString();
}

// The day list holds exactly the matching rows, newest first, each read back as stored.
QString checkDayList(AlarmEventDBManager &db, const FuzzInput &input, const Expectation &expect,
                     const QVector<StoredRow> &stored)
{
    QVector<StoredRow> expected;
    for (const StoredRow &row : stored) {
        if (expect.Matches(row, input.dealType, -1))
            expected.append(row);
    }
    // Rows with equal times are ordered by the higher event id first: at the same second, id 5
    // comes before id 4. As ids differ, the order is fully determined and the lists can be
    // compared index by index.
    std::sort(expected.begin(), expected.end(), [](const StoredRow &a, const StoredRow &b) {
        return a.alarmTime != b.alarmTime ? a.alarmTime > b.alarmTime : a.eventId > b.eventId;
    });
    QList<AlarmEventHandleInfo_t> list;
    if (db.QueryAlarmCurDayDate(input.cond, input.dealType, list) != 0)
        return QStringLiteral("a well-formed condition was refused");
    // Tested before the loop, which uses the same index in both lists.
    if (list.size() != expected.size())
        return QStringLiteral("the day list does not hold exactly the matching rows");
    const bool raw = input.switches & RawRows;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).iEventId != expected.at(i).eventId)
            return QStringLiteral("the day list is not newest first");
        const QString fault = checkReadBack(list.at(i), expected.at(i),
                                            input.rows.at(expected.at(i).input), raw);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

// Every counting query agrees with the rows that match.
QString checkCounts(AlarmEventDBManager &db, const FuzzInput &input, const Expectation &expect,
                    const QVector<StoredRow> &stored)
{
    const AlarmQueryCondition &cond = input.cond;
    int number = -7;
    const int numberExpected = int(
        std::count_if(stored.cbegin(), stored.cend(), [&](const StoredRow &row) {
            return expect.Matches(row, input.dealType, input.alarmType);
        }));
    if (db.QueryAlarmDateNum(cond, input.dealType, number, input.alarmType) != 0
        || number != numberExpected)
        return QStringLiteral("the count in the deal type is not the number of matching rows");

    QMap<int, QPair<int, int>> countsExpected;
    int totalExpected = 0;
    for (const StoredRow &row : stored) {
        // Neither the deal type nor the alarm type narrows the per-type counts. The alarm type is
        // applied further down, and to the single total only.
        if (!expect.Matches(row, -1, -1))
            continue;
        QPair<int, int> &pair = countsExpected[row.alarmType];
        // second counts state 2 and first all other states: one row in state 2 and two in state 16
        // give (2, 1).
        ++(row.state == 2 ? pair.second : pair.first);
        if (input.alarmType == -1 || row.alarmType == input.alarmType)
            ++totalExpected;
    }
    QVector<QPair<int, int>> totalsExpected;
    // QMap iterates by ascending key, so the totals are expected in order of alarm type, and a
    // type without matching rows does not appear.
    for (auto it = countsExpected.cbegin(); it != countsExpected.cend(); ++it)
        totalsExpected.append(qMakePair(it.key(), it.value().first + it.value().second));
    QMap<int, QPair<int, int>> counts;
    QVector<QPair<int, int>> totals;
    int total = -7;
    if (db.QueryAlarmHandleInfo(cond, counts) != 0 || counts != countsExpected)
        return QStringLiteral("the per-type handling counts are not those of the matching rows");
    if (db.QueryAlarmSevenDayData(cond, totals) != 0 || totals != totalsExpected)
        return QStringLiteral("the per-type totals are not those of the matching rows");
    if (db.QueryAlarmTodayTotalNum(cond, input.alarmType, total) != 0 || total != totalExpected)
        return QStringLiteral("the total of the type is not the number of matching rows");
    return QString();
}

// A folder in memory where there is one: the fuzzer writes the file thousands of times.
QString temporaryTemplate()
{
    const QDir memory(QStringLiteral("/dev/shm"));
    return memory.exists() ? memory.filePath(QStringLiteral("alarmdb-fuzz-XXXXXX"))
                           : QDir::temp().filePath(QStringLiteral("alarmdb-fuzz-XXXXXX"));
}

} // namespace

AlarmDbFuzzHost::AlarmDbFuzzHost()
    : m_folder(temporaryTemplate())
{
    const QString path = m_folder.filePath(QStringLiteral("alarm.db"));
    if (!m_folder.isValid() || !m_database.Open(path)) {
        // A constructor cannot return the fault, so it is kept and every later Run returns it
        // before touching a database.
        m_setupError = QStringLiteral("the database could not be opened in a temporary folder");
        return;
    }
    // The connection has a name of its own, so it does not replace the application's default one.
    // The name is fixed, so two hosts must not exist at the same time.
    m_rows = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                       QStringLiteral("AlarmDbFuzzHost"));
    m_rows.setDatabaseName(path);
    // Has to be set before open, which reads it. If the manager's connection holds a lock, this
    // one then waits up to five seconds instead of failing at once.
    m_rows.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_rows.open()) {
        m_setupError = QStringLiteral("second connection: ") + m_rows.lastError().text();
        return;
    }
    // The file is thrown away: nothing this connection writes needs to survive a crash.
    QSqlQuery(m_rows).exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

AlarmDbFuzzHost::~AlarmDbFuzzHost()
{
    m_rows.close();
    // Qt requires that no QSqlDatabase object still refers to a connection when it is removed, so
    // the member is emptied first.
    m_rows = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("AlarmDbFuzzHost"));
}

QString AlarmDbFuzzHost::Run(const uint8_t *data, size_t size)
{
    if (!m_setupError.isEmpty())
        return m_setupError;
    const FuzzInput input = readInput(data, size);
    const bool raw = input.switches & RawRows;

    // The input row that each stored event id was written from.
    QHash<int, int> written;
    QSqlQuery sql(m_rows);
    // Clearing and raw inserts share one transaction, which saves a commit per row. Emptying both
    // tables first makes the result depend on this input alone, not on the one before.
    m_rows.transaction();
    sql.exec(QStringLiteral("DELETE FROM alarm_event"));
    sql.exec(QStringLiteral("DELETE FROM alarm_type_known"));
    if (raw)
        writeRawRows(sql, input.rows, written);
    // The commit must come before insertRows: the manager writes over its own connection, which an
    // open write transaction here would lock out, and its queries see only committed rows.
    if (!m_rows.commit())
        return QStringLiteral("could not write the rows: ") + m_rows.lastError().text();
    QString fault = raw ? QString() : insertRows(m_database, input.rows, written);

    QVector<StoredRow> stored;
    if (fault.isEmpty())
        fault = readStored(sql, written, stored);
    if (fault.isEmpty())
        fault = checkKnownTypes(m_database, stored);
    if (!fault.isEmpty())
        return fault;

    const Expectation expect(input.cond);
    // The refusal check comes after the storage checks, so rows are verified even when the
    // condition is malformed, as happens with most random lists.
    if (!expect.ListsAccepted() || !validDealType(input.dealType))
        return checkRefused(m_database, input.cond, input.dealType, input.alarmType,
                            expect.ListsAccepted());
    // Preparing a statement with tens of thousands of placeholders takes seconds; what long
    // lists can break is their refusal, checked above.
    if (expect.devices.count + expect.types.count > kLongestQueriedList)
        return QString();
    fault = checkDayList(m_database, input, expect, stored);
    return fault.isEmpty() ? checkCounts(m_database, input, expect, stored) : fault;
}
