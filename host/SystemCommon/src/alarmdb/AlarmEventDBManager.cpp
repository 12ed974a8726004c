/*
 * Keeps alarm events in an SQLite table behind one named connection per manager, and answers
 * lists, pages and counts from it. Public calls take the mutex and then work through the ...Locked
 * helpers or through select(), which locks for itself. Writes of several statements run between
 * beginLocked and finishLocked, so they are stored whole or not at all. Queries collect into local
 * containers and hand them to the caller only on success. Signals are emitted after the mutex is
 * released, so a directly connected receiver may call back into the manager.
 */
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>

#include "alarmdb/AlarmEventRow.h"
#include "alarmdb/AlarmQueryFilter.h"
#include "logging/RepeatedFailureLog.h"

#include <libtql/VkPrintLog.h>

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

// A failure, logged under the name of the public operation through the manager's log of
// repeated failures. Outside text (id lists, SQL error texts, paths) only ever goes in as an
// argument.
#define DB_LOG(failureLog, operation, level, ...) \
    (failureLog).Failed(__FILE__, __LINE__, operation, level, QString::asprintf(__VA_ARGS__))

namespace {

// Qt keeps connections in a process-wide registry by name, and adding a name a second time
// replaces the first connection. The counter gives each manager its own name, "AlarmEventDB-1" for
// the first; relaxed ordering is enough because only uniqueness matters.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("AlarmEventDB-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

// The mutex is not recursive. open() and select() lock it themselves, so they must not be called,
// nor any public method that locks, while it is held.
struct AlarmEventDBManager::Private
{
    // Guards db and every statement run on it: one caller at a time uses the connection,
    // whichever thread it is on. Every member function named ...Locked expects it held.
    mutable QMutex mutex;
    const QString connectionName = nextConnectionName();
    QSqlDatabase db;
    // Atomic and outside the mutex: the number is handed in by AlarmUnHandleNumChanged and is not
    // counted from the table.
    QAtomicInt unhandledNum = 0;
    QHash<int, int> handlingWrites; // event id -> results written to its row; guarded by mutex
    // A database that keeps failing (a full disk) logs its first failure, then a count at
    // intervals, not a line for every alarm.
    mutable SystemCommon::Standin::RepeatedFailureLog failures{"SystemCommon"};

    void sqlFailed(const char *operation, const QSqlError &error) const;
    void succeeded(const char *operation) const;

    bool open(const QString &databaseName, bool isFile);
    void closeLocked();
    bool createSchemaLocked();
    bool readyLocked(const char *operation) const;
    bool execLocked(const char *operation, const QString &statement);
    bool beginLocked(const char *operation);
    // Commits when ok, else rolls back; true when the work is committed.
    bool finishLocked(const char *operation, bool ok);
    bool insertLocked(const char *operation, QSqlQuery &insert, AlarmEvent &event,
                      const AlarmEventRow::Handling &handling, bool &assigned);
    bool stateLocked(int eventId, int &state);
    bool readEventLocked(int eventId, AlarmEventHandleInfo &info);

    // Runs "SELECT <columns> FROM alarm_event" with the condition's WHERE clause and the
    // tail, handing every row to readRow. Nothing is read when the condition is malformed.
    template <typename ReadRow>
    int select(const char *operation, const AlarmQueryCondition &cond, int dealType, int alarmType,
               const QString &columns, const QString &tail, ReadRow readRow);
    template <typename ReadRow>
    int select(const char *operation, const AlarmQueryFilter &filter, const QString &columns,
               const QString &tail, ReadRow readRow);
};

void AlarmEventDBManager::Private::sqlFailed(const char *operation, const QSqlError &error) const
{
    DB_LOG(failures, operation, tql::VK_LOG_ERROR, "%s", error.text().toUtf8().constData());
}

void AlarmEventDBManager::Private::succeeded(const char *operation) const
{
    failures.Succeeded(__FILE__, __LINE__, operation);
}

// Replaces whatever was open before. On any failure the connection is closed again, so a database
// with a refused schema is never left open for the other methods.
bool AlarmEventDBManager::Private::open(const QString &databaseName, bool isFile)
{
    QMutexLocker lock(&mutex);
    closeLocked();
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(databaseName);
    // Lets a statement wait up to 5000 ms for a lock held by another connection to the file
    // instead of failing at once. Connect options take effect only when set before open().
    if (isFile)
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        sqlFailed("Open", db.lastError());
        closeLocked();
        return false;
    }
    // The order matters: SQLite cannot switch to WAL inside a transaction, and createSchemaLocked
    // starts one. With WAL, synchronous=NORMAL spares a disk sync on most commits; a power cut may
    // then lose the latest commits but does not corrupt the file. An in-memory database has no use
    // for either.
    const bool ready = (!isFile
                        || (execLocked("Open", QStringLiteral("PRAGMA journal_mode=WAL"))
                            && execLocked("Open", QStringLiteral("PRAGMA synchronous=NORMAL"))))
                       && createSchemaLocked();
    if (!ready)
        closeLocked();
    return ready;
}

void AlarmEventDBManager::Private::closeLocked()
{
    // Tests isValid() rather than isOpen(), so that a connection whose open() failed is also taken
    // out of the registry.
    if (!db.isValid())
        return;
    db.close();
    // The member must let go of the connection before removeDatabase, which otherwise warns that
    // it is still in use. Queries on it must be gone too, which holds because they are locals of
    // the methods that run them.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

// Creates or confirms the tables. SQLite reports user_version 0 for a new database, so 0 and the
// current version are accepted and any other number is refused before anything is changed.
bool AlarmEventDBManager::Private::createSchemaLocked()
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        sqlFailed("Open", version.lastError());
        return false;
    }
    const int stored = version.value(0).toInt();
    if (stored != 0 && stored != AlarmEventRow::SchemaVersion()) {
        DB_LOG(failures, "Open", tql::VK_LOG_ERROR, "the database has schema version %d, not %d",
               stored, AlarmEventRow::SchemaVersion());
        return false;
    }
    // The version is stamped in the same transaction as the tables, so a failure halfway leaves
    // neither behind. The statements also run on a database that already has the current version,
    // so they have to tolerate tables that exist.
    if (!beginLocked("Open"))
        return false;
    bool ok = true;
    for (const QString &statement : AlarmEventRow::SchemaStatements())
        ok = ok && execLocked("Open", statement);
    ok = ok
         && execLocked("Open", QStringLiteral("PRAGMA user_version = %1")
                                   .arg(AlarmEventRow::SchemaVersion()));
    return finishLocked("Open", ok);
}

bool AlarmEventDBManager::Private::readyLocked(const char *operation) const
{
    if (db.isOpen())
        return true;
    DB_LOG(failures, operation, tql::VK_LOG_WARN, "the database is not open");
    return false;
}

bool AlarmEventDBManager::Private::execLocked(const char *operation, const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    sqlFailed(operation, query.lastError());
    return false;
}

// Every successful call must be paired with finishLocked, or the transaction stays open on the
// shared connection and the next beginLocked fails.
bool AlarmEventDBManager::Private::beginLocked(const char *operation)
{
    if (!readyLocked(operation))
        return false;
    if (db.transaction())
        return true;
    sqlFailed(operation, db.lastError());
    return false;
}

// Logs only a failed commit; when ok is false, reporting the cause is left to the caller.
bool AlarmEventDBManager::Private::finishLocked(const char *operation, bool ok)
{
    if (ok && db.commit()) {
        succeeded(operation);
        return true;
    }
    // The error is read before the rollback, which may replace it. The rollback is also needed
    // after a failed commit, since SQLite can leave the transaction open then, for example when
    // the database is busy.
    if (ok)
        sqlFailed(operation, db.lastError());
    db.rollback();
    return false;
}

// Runs the prepared insert for one event; the caller can reuse the same query for the next. An
// event with iEventId 0 receives the id SQLite gave its row, any other id is kept. assigned is not
// written when the statement fails, so the caller must set it to false beforehand.
bool AlarmEventDBManager::Private::insertLocked(const char *operation, QSqlQuery &insert,
                                                AlarmEvent &event,
                                                const AlarmEventRow::Handling &handling,
                                                bool &assigned)
{
    AlarmEventRow::BindInsert(insert, event, handling);
    if (!insert.exec()) {
        sqlFailed(operation, insert.lastError());
        return false;
    }
    assigned = event.iEventId == 0;
    if (!assigned)
        return true;
    // Row ids have 64 bits but iEventId has 32: 2147483647 is still accepted, 2147483648 is
    // refused rather than cut short.
    const qint64 id = insert.lastInsertId().toLongLong();
    if (id <= 0 || id > std::numeric_limits<int32_t>::max()) {
        DB_LOG(failures, operation, tql::VK_LOG_ERROR, "event id %lld does not fit an event record",
               static_cast<long long>(id));
        return false;
    }
    event.iEventId = int32_t(id);
    return true;
}

// Returns false both when the event is not stored and when the statement fails, logs neither, and
// leaves state as it was.
bool AlarmEventDBManager::Private::stateLocked(int eventId, int &state)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT handle_state FROM alarm_event WHERE event_id = ?"));
    query.bindValue(0, eventId);
    if (!query.exec() || !query.next())
        return false;
    state = query.value(0).toInt();
    return true;
}

// The column list comes from SelectColumns because ReadSelected reads the row back by that list;
// the two have to change together. Like stateLocked, it returns false without logging.
bool AlarmEventDBManager::Private::readEventLocked(int eventId, AlarmEventHandleInfo &info)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT %1 FROM alarm_event WHERE event_id = ?")
                      .arg(AlarmEventRow::SelectColumns()));
    query.bindValue(0, eventId);
    if (!query.exec() || !query.next())
        return false;
    AlarmEventRow::ReadSelected(query, info);
    return true;
}

// Builds the filter before the mutex is taken, so a malformed condition costs other threads no
// waiting. Returns 0 or -1, as the overload it passes on to does.
template <typename ReadRow>
int AlarmEventDBManager::Private::select(const char *operation, const AlarmQueryCondition &cond,
                                         int dealType, int alarmType, const QString &columns,
                                         const QString &tail, ReadRow readRow)
{
    AlarmQueryFilter filter;
    QString error;
    if (!filter.Build(cond, dealType, alarmType, error)) {
        DB_LOG(failures, operation, tql::VK_LOG_WARN, "refused: %s", error.toUtf8().constData());
        return -1;
    }
    return select(operation, filter, columns, tail, readRow);
}

template <typename ReadRow>
int AlarmEventDBManager::Private::select(const char *operation, const AlarmQueryFilter &filter,
                                         const QString &columns, const QString &tail,
                                         ReadRow readRow)
{
    // Held until the last row is read, so readRow runs under the lock and must not call back into
    // the manager.
    QMutexLocker lock(&mutex);
    if (!readyLocked(operation))
        return -1;
    QSqlQuery query(db);
    // Rows are visited once, in order, so the query need not cache those already read. This has to
    // be set before the statement is executed.
    query.setForwardOnly(true);
    // The arg() call with three strings substitutes them in one pass, so a "%" and digit inside
    // one piece is not taken for a placeholder. Where() and the tail follow the table name
    // directly and must bring their own leading space.
    if (!query.prepare(
            QStringLiteral("SELECT %1 FROM alarm_event%2%3").arg(columns, filter.Where(), tail))) {
        sqlFailed(operation, query.lastError());
        return -1;
    }
    filter.BindTo(query);
    if (!query.exec()) {
        sqlFailed(operation, query.lastError());
        return -1;
    }
    while (query.next())
        readRow(query);
    succeeded(operation);
    return 0;
}

AlarmEventDBManager::AlarmEventDBManager(QObject *parent)
    : QObject(parent)
    , d(new Private)
{
    // The signals may be emitted on any thread and queued to their receivers.
    qRegisterMetaType<int64_t>("int64_t");
    RegisterAlarmEventMetaTypes();
}

// Without this the connection's name would stay in Qt's registry after the manager is gone.
AlarmEventDBManager::~AlarmEventDBManager()
{
    Close();
}

// A missing folder is created with its parents. An empty path or a folder that cannot be made is
// refused before the open database is touched, so that one stays in use; a failure inside d->open
// leaves none open.
bool AlarmEventDBManager::Open(const QString &filePath)
{
    const QFileInfo file(filePath);
    if (filePath.isEmpty() || !QDir().mkpath(file.absolutePath())) {
        DB_LOG(d->failures, __func__, tql::VK_LOG_ERROR, "cannot make the folder of \"%s\"",
               filePath.toUtf8().constData());
        return false;
    }
    return d->open(file.absoluteFilePath(), true);
}

// The data lives only as long as the connection: Close(), or opening again, discards it.
bool AlarmEventDBManager::OpenInMemory()
{
    return d->open(QStringLiteral(":memory:"), false);
}

void AlarmEventDBManager::Close()
{
    QMutexLocker lock(&d->mutex);
    d->closeLocked();
}

bool AlarmEventDBManager::IsOpen() const
{
    QMutexLocker lock(&d->mutex);
    return d->db.isOpen();
}

// A single insert commits by itself, so no transaction is opened. The event is stored with a
// default Handling; the batch below stores the handling each record carries.
int AlarmEventDBManager::InsertAlarmEvent(AlarmEvent_t &event)
{
    QMutexLocker lock(&d->mutex);
    if (!d->readyLocked(__func__))
        return -1;
    QSqlQuery insert(d->db);
    insert.prepare(AlarmEventRow::InsertStatement());
    bool assigned = false;
    if (d->insertLocked(__func__, insert, event, AlarmEventRow::Handling(), assigned)) {
        d->succeeded(__func__);
        return 0;
    }
    if (assigned)
        event.iEventId = 0;
    return -1;
}

// All or nothing: the first failure ends the loop and rolls back the earlier rows. An empty list
// succeeds and writes nothing.
int AlarmEventDBManager::InsertAlarmEvents(QVector<AlarmEventHandleInfo_t> &events)
{
    QMutexLocker lock(&d->mutex);
    if (!d->beginLocked(__func__))
        return -1;
    QSqlQuery insert(d->db);
    insert.prepare(AlarmEventRow::InsertStatement());
    QVector<int> assigned;
    bool ok = true;
    for (int i = 0; ok && i < events.size(); ++i) {
        AlarmEventHandleInfo_t &event = events[i];
        const AlarmEventRow::Handling handling{event.strHandler, event.dtHandleTime,
                                               event.strRemark, event.iHandleState};
        bool wasAssigned = false;
        ok = d->insertLocked(__func__, insert, event, handling, wasAssigned);
        if (wasAssigned)
            assigned.append(i);
    }
    if (d->finishLocked(__func__, ok))
        return 0;
    // Ids given to rolled-back rows mean nothing and are taken back. With ids 0, 7, 0 and a
    // failure on the third, the first event may have received 41; index 0 is in the list, so it
    // returns to 0, while the caller's own 7 stays.
    for (int i : assigned)
        events[i].iEventId = 0;
    return -1;
}

// Records that another client handled the event: state 2, its handler and remark, and this
// machine's clock as the time in seconds. Returns -1 and emits nothing when the event is not
// stored or a step fails. It does not raise HandlingWriteCount, which counts the writes of
// BatchHandleAlarmInfoFinished.
int AlarmEventDBManager::HandleByOtherClient(int eventId, const QString &handler,
                                             const QString &remark, bool removeAlarm)
{
    AlarmEventHandleInfo_t info;
    int previousState = 0;
    {
        QMutexLocker lock(&d->mutex);
        if (!d->beginLocked(__func__))
            return -1;
        // The old state must be read before the update overwrites it. It becomes the signal's
        // second argument: false on a first handling, true when the state was already 2.
        bool ok = d->stateLocked(eventId, previousState);
        if (!ok)
            DB_LOG(d->failures, __func__, tql::VK_LOG_WARN, "event %d is not stored", eventId);
        QSqlQuery update(d->db);
        update.prepare(QStringLiteral("UPDATE alarm_event SET handle_state = 2, handler = ?, "
                                      "handle_time = ?, remark = ? WHERE event_id = ?"));
        update.bindValue(0, handler);
        update.bindValue(1, qint64(QDateTime::currentSecsSinceEpoch()));
        update.bindValue(2, remark);
        update.bindValue(3, eventId);
        ok = ok && update.exec();
        // The row is read back inside the transaction, so the signal carries it exactly as stored.
        // When the event was not found the update never ran and normally has no error, which
        // avoids a second log entry for the same cause.
        if (ok)
            ok = d->readEventLocked(eventId, info);
        else if (update.lastError().isValid())
            d->sqlFailed(__func__, update.lastError());
        if (!d->finishLocked(__func__, ok))
            return -1;
    }
    emit SignalHandleEvent(info, previousState == 2, removeAlarm);
    return 0;
}

// Deleting no rows counts as success. The signal goes out in every case, with -1 when the database
// is not open or a step failed, so a receiver waiting for the end always gets one.
int AlarmEventDBManager::RemoveDeviceAlarms(int64_t deviceId)
{
    int result = -1;
    {
        QMutexLocker lock(&d->mutex);
        if (d->beginLocked(__func__)) {
            QSqlQuery remove(d->db);
            remove.prepare(QStringLiteral("DELETE FROM alarm_event WHERE device_id = ?"));
            remove.bindValue(0, qint64(deviceId));
            bool ok = remove.exec();
            if (!ok)
                d->sqlFailed(__func__, remove.lastError());
            // The known alarm types are rebuilt in the same transaction as the delete, so
            // QueryAllAlarmType cannot see one change without the other.
            for (const QString &statement : AlarmEventRow::RebuildKnownTypesStatements())
                ok = ok && d->execLocked(__func__, statement);
            result = d->finishLocked(__func__, ok) ? 0 : -1;
        }
    }
    emit SignalRemoveAlarmFinish(result, deviceId);
    return result;
}

// Only announces the new name; nothing is written to the database.
void AlarmEventDBManager::RenameAlarmType(int alarmType, const QString &name)
{
    emit SignalUpdateAlarmName(alarmType, name);
}

int AlarmEventDBManager::UnHandleNum() const
{
    return d->unhandledNum.loadAcquire();
}

// Returns 0 for an event that has had no write counted; value() does not add an entry for it.
int AlarmEventDBManager::HandlingWriteCount(int eventId) const
{
    QMutexLocker lock(&d->mutex);
    return d->handlingWrites.value(eventId);
}

// The exchange returns the previous number in one step, so when two threads report the same new
// number only one emits. Going from 3 to 5 emits once; a second 5 finds 5 and stays silent.
void AlarmEventDBManager::AlarmUnHandleNumChanged(int number)
{
    if (d->unhandledNum.fetchAndStoreOrdered(number) != number)
        emit SignalUnHandleNumChanged(number);
}

// Every state is checked before the transaction starts, so one result with a state other than 2 or
// 16 refuses the whole list.
int AlarmEventDBManager::BatchHandleAlarmInfoFinished(const QList<AlarmEventHandleInfo_t> &results)
{
    for (const AlarmEventHandleInfo_t &result : results) {
        if (result.iHandleState != 2 && result.iHandleState != 16) {
            DB_LOG(d->failures, __func__, tql::VK_LOG_WARN,
                   "event %d has handle state %d; nothing written", result.iEventId,
                   result.iHandleState);
            return -1;
        }
    }
    QMutexLocker lock(&d->mutex);
    if (!d->beginLocked(__func__))
        return -1;
    QSqlQuery update(d->db);
    update.prepare(AlarmEventRow::HandleStatement());
    bool ok = true;
    QList<int> written;
    for (int i = 0; ok && i < results.size(); ++i) {
        AlarmEventRow::BindHandle(update, results.at(i));
        ok = update.exec();
        int state = 0;
        // A failed statement ends the loop and undoes the batch, but an update that touches no row
        // does not. With events 5 and 9, where 9 is not stored, 5 is written, 9 is logged and
        // skipped, and the call returns 0. A stored event whose row the statement left alone is
        // neither logged nor counted.
        if (!ok)
            d->sqlFailed(__func__, update.lastError());
        else if (update.numRowsAffected() > 0)
            written.append(results.at(i).iEventId);
        else if (!d->stateLocked(results.at(i).iEventId, state))
            DB_LOG(d->failures, __func__, tql::VK_LOG_WARN, "event %d is not stored; skipped",
                   results.at(i).iEventId);
    }
    if (!d->finishLocked(__func__, ok))
        return -1;
    // Counted only after the commit, so a rolled-back batch leaves no trace here. The mutex is
    // still held, as handlingWrites requires.
    for (int eventId : qAsConst(written))
        ++d->handlingWrites[eventId];
    return 0;
}

// Lists the matching events newest first, with the event id deciding between equal times. It adds
// no date limit of its own beyond cond. On failure out keeps its old content.
int AlarmEventDBManager::QueryAlarmCurDayDate(const AlarmQueryCondition &cond, int dealType,
                                              QList<AlarmEventHandleInfo_t> &out)
{
    QList<AlarmEventHandleInfo_t> events;
    const int result = d->select(__func__, cond, dealType, AlarmQueryFilter::AnyAlarmType,
                                 AlarmEventRow::SelectColumns(),
                                 QStringLiteral(" ORDER BY alarm_time DESC, event_id DESC"),
                                 [&events](const QSqlQuery &row) {
                                     events.append(AlarmEventHandleInfo_t());
                                     AlarmEventRow::ReadSelected(row, events.last());
                                 });
    if (result == 0)
        out.swap(events);
    return result;
}

// Reads one page of the events selected by conds. The optional total is counted with the same
// filter but without limit and offset: with 45 matches, offset 40 and limit 20 give 5 events and a
// total of 45. out and total are set only when both reads have succeeded.
int AlarmEventDBManager::QueryAlarmEventPage(const QVector<AlarmQueryCondition> &conds,
                                             int dealType, bool oldestFirst, int offset, int limit,
                                             QList<AlarmEventHandleInfo_t> &out, int *total)
{
    AlarmQueryFilter filter;
    QString error;
    // SQLite takes a negative LIMIT as no limit at all, so negative values are refused here. They
    // also skip BuildAny, which leaves error empty; the log line uses that to tell the two causes
    // apart.
    if (offset < 0 || limit < 0 || !filter.BuildAny(conds, dealType, error)) {
        DB_LOG(d->failures, __func__, tql::VK_LOG_WARN, "refused: %s",
               error.isEmpty() ? "a negative offset or limit" : error.toUtf8().constData());
        return -1;
    }
    int found = 0;
    if (total
        && d->select(__func__, filter, QStringLiteral("count(*)"), QString(),
                     [&found](const QSqlQuery &row) { found = row.value(0).toInt(); })
               != 0)
        return -1;
    const QString direction = oldestFirst ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QList<AlarmEventHandleInfo_t> events;
    // Both sort keys use the same direction, as arg() replaces every %1 at once. The event id
    // makes the order unique; without it, events with equal times could change places between
    // calls and show up on two pages or on none.
    const int result = d->select(__func__, filter, AlarmEventRow::SelectColumns(),
                                 QStringLiteral(
                                     " ORDER BY alarm_time %1, event_id %1 LIMIT %2 OFFSET %3")
                                     .arg(direction)
                                     .arg(limit)
                                     .arg(offset),
                                 [&events](const QSqlQuery &row) {
                                     events.append(AlarmEventHandleInfo_t());
                                     AlarmEventRow::ReadSelected(row, events.last());
                                 });
    if (result != 0)
        return result;
    out.swap(events);
    if (total)
        *total = found;
    return 0;
}

// count(*) yields one row even when nothing matches, so an empty result sets count to 0, while a
// failure leaves count unchanged.
int AlarmEventDBManager::QueryAlarmDateNum(const AlarmQueryCondition &cond, int dealType,
                                           int &count, int alarmType)
{
    int found = 0;
    const int result = d->select(__func__, cond, dealType, alarmType, QStringLiteral("count(*)"),
                                 QString(),
                                 [&found](const QSqlQuery &row) { found = row.value(0).toInt(); });
    if (result == 0)
        count = found;
    return result;
}

// Passes AnyDealType because the split by handling state is made by the grouping, not by the
// filter.
int AlarmEventDBManager::QueryAlarmHandleInfo(AlarmQueryCondition cond,
                                              QMap<int, QPair<int, int>> &counts)
{
    QMap<int, QPair<int, int>> found;
    const int result = d->select(__func__, cond, AlarmQueryFilter::AnyDealType,
                                 AlarmQueryFilter::AnyAlarmType,
                                 QStringLiteral("alarm_type, handle_state, count(*)"),
                                 QStringLiteral(" GROUP BY alarm_type, handle_state"),
                                 [&found](const QSqlQuery &row) {
                                     // The first access to a type creates the pair (0, 0), so a
                                     // side without rows stays 0: a type with only 4 rows in state
                                     // 2 gives (0, 4).
                                     QPair<int, int> &pair = found[row.value(0).toInt()];
                                     (row.value(1).toInt() == 2 ? pair.second : pair.first)
                                         = row.value(2).toInt();
                                 });
    if (result == 0)
        counts.swap(found);
    return result;
}

int AlarmEventDBManager::QueryAlarmTodayTotalNum(const AlarmQueryCondition &cond, int alarmType,
                                                 int &count)
{
    return QueryAlarmDateNum(cond, AlarmQueryFilter::AnyDealType, count, alarmType);
}

// Reads the separate table of known types, which saves a scan of all events. select() works on
// alarm_event only, so the locking and logging are done here.
int AlarmEventDBManager::QueryAllAlarmType(QVector<int> &types)
{
    QMutexLocker lock(&d->mutex);
    if (!d->readyLocked(__func__))
        return -1;
    QSqlQuery query(d->db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT alarm_type FROM alarm_type_known ORDER BY alarm_type"))) {
        d->sqlFailed(__func__, query.lastError());
        return -1;
    }
    QVector<int> found;
    while (query.next())
        found.append(query.value(0).toInt());
    types.swap(found);
    d->succeeded(__func__);
    return 0;
}

// Gives one (type, count) pair per alarm type, in ascending type order, over whatever range cond
// describes; there is no split by day. A type without matching events has no entry.
int AlarmEventDBManager::QueryAlarmSevenDayData(const AlarmQueryCondition &cond,
                                                QVector<QPair<int, int>> &totals)
{
    QVector<QPair<int, int>> found;
    const int result = d->select(__func__, cond, AlarmQueryFilter::AnyDealType,
                                 AlarmQueryFilter::AnyAlarmType,
                                 QStringLiteral("alarm_type, count(*)"),
                                 QStringLiteral(" GROUP BY alarm_type ORDER BY alarm_type"),
                                 [&found](const QSqlQuery &row) {
                                     found.append(
                                         qMakePair(row.value(0).toInt(), row.value(1).toInt()));
                                 });
    if (result == 0)
        totals.swap(found);
    return result;
}
