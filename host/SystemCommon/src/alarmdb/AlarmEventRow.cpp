#include "alarmdb/AlarmEventRow.h"

#include <support/SourceId.h>

#include <SystemCommon/AlarmInfoText.h>

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <limits>

namespace SourceId = StandinSupport::SourceId;

namespace AlarmEventRow {

namespace {

// The source id's device id and channel number, read as the device lookups read them; a part
// that is missing or not a number (or a channel beyond an int) is stored as null, so that no
// condition ever matches it.
QVariant deviceIdOf(const QString &sourceId)
{
    const SourceId::Parts parts = SourceId::Parse(sourceId.toUtf8());
    return parts.device ? QVariant(qint64(*parts.device)) : QVariant(QVariant::LongLong);
}

QVariant channelOf(const QString &sourceId)
{
    const SourceId::Parts parts = SourceId::Parse(sourceId.toUtf8());
    if (!parts.channel || !SourceId::FitsInt(*parts.channel))
        return QVariant(QVariant::Int);
    return QVariant(static_cast<int>(*parts.channel));
}

QVariant secondsOrNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(qint64(time.toSecsSinceEpoch()))
                          : QVariant(QVariant::LongLong);
}

// A stored time as a date-time; a time beyond what a QDateTime holds (its milliseconds would
// overflow) reads as no date-time rather than as a wrapped one.
QDateTime dateTimeOf(qint64 seconds)
{
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 1000;
    if (seconds <= -kLimit || seconds >= kLimit)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(seconds);
}

enum Column {
    ColEventId,
    ColAlarmTime,
    ColAlarmType,
    ColDeviceId,
    ColChannel,
    ColHandleState,
    ColAction,
    ColSourceId,
    ColSourceKey,
    ColPicPath,
    ColExtData,
    ColInfo,
    ColValid,
    ColSkipAcs,
    ColTimeText,
    ColHandler,
    ColHandleTime,
    ColRemark,
    ColumnCount
};

} // namespace

const QStringList &SchemaStatements()
{
    static const QStringList statements{
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS alarm_event ("
            "event_id INTEGER PRIMARY KEY, alarm_time INTEGER NOT NULL, "
            "alarm_type INTEGER NOT NULL, device_id INTEGER, channel INTEGER, "
            "handle_state INTEGER NOT NULL CHECK (handle_state IN (2, 16)), "
            "action INTEGER NOT NULL, source_id TEXT, source_key TEXT, pic_path TEXT, "
            "ext_data BLOB, info BLOB, valid INTEGER NOT NULL, skip_acs INTEGER NOT NULL, "
            "time_text TEXT, handler TEXT, handle_time INTEGER, remark TEXT)"),
        // Conditions with a device list: every filter term seeks in this index (the filter
        // spells out "every type" and "either state" as lists for it), and counts read the
        // index alone, without touching the table.
        QStringLiteral("CREATE INDEX IF NOT EXISTS alarm_event_by_device ON alarm_event "
                       "(device_id, alarm_type, handle_state, alarm_time, channel)"),
        // Conditions over every device.
        QStringLiteral("CREATE INDEX IF NOT EXISTS alarm_event_by_time ON alarm_event "
                       "(alarm_time, alarm_type, handle_state, channel)"),
        // Every type stored, kept by the trigger; removals rebuild it.
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS alarm_type_known (alarm_type INTEGER PRIMARY KEY)"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS alarm_type_known_on_insert AFTER INSERT ON "
                       "alarm_event BEGIN INSERT OR IGNORE INTO alarm_type_known "
                       "VALUES (NEW.alarm_type); END"),
    };
    return statements;
}

int SchemaVersion()
{
    return 1;
}

const QStringList &RebuildKnownTypesStatements()
{
    static const QStringList statements{
        QStringLiteral("DELETE FROM alarm_type_known"),
        QStringLiteral("INSERT INTO alarm_type_known SELECT DISTINCT alarm_type FROM alarm_event"),
    };
    return statements;
}

const QString &InsertStatement()
{
    static const QString statement = QStringLiteral(
        "INSERT INTO alarm_event (event_id, alarm_time, alarm_type, device_id, channel, "
        "handle_state, action, source_id, source_key, pic_path, ext_data, info, valid, skip_acs, "
        "time_text, handler, handle_time, remark) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return statement;
}

void BindInsert(QSqlQuery &query, const AlarmEvent &event, const Handling &handling)
{
    query.bindValue(ColEventId,
                    event.iEventId != 0 ? QVariant(event.iEventId) : QVariant(QVariant::Int));
    query.bindValue(ColAlarmTime, qint64(event.tAlarmTime));
    query.bindValue(ColAlarmType, event.iAlarmType);
    query.bindValue(ColDeviceId, deviceIdOf(event.strSourceId));
    query.bindValue(ColChannel, channelOf(event.strSourceId));
    query.bindValue(ColHandleState, handling.state);
    query.bindValue(ColAction, event.iAction);
    query.bindValue(ColSourceId, event.strSourceId);
    query.bindValue(ColSourceKey, event.strSourceKey);
    query.bindValue(ColPicPath, event.strPicPath);
    query.bindValue(ColExtData, event.baExtData);
    query.bindValue(ColInfo, AlarmInfoBytes(event));
    query.bindValue(ColValid, int(event.bValid));
    query.bindValue(ColSkipAcs, int(event.bSkipAcs));
    query.bindValue(ColTimeText, event.strTimeText);
    query.bindValue(ColHandler, handling.handler);
    query.bindValue(ColHandleTime, secondsOrNull(handling.handleTime));
    query.bindValue(ColRemark, handling.remark);
}

const QString &HandleStatement()
{
    static const QString statement = QStringLiteral(
        "UPDATE alarm_event SET handler = ?, handle_time = ?, remark = ?, handle_state = ? "
        "WHERE event_id = ? AND (? = 2 OR handle_state <> 2)");
    return statement;
}

void BindHandle(QSqlQuery &query, const AlarmEventHandleInfo &result)
{
    query.bindValue(0, result.strHandler);
    query.bindValue(1, secondsOrNull(result.dtHandleTime));
    query.bindValue(2, result.strRemark);
    query.bindValue(3, result.iHandleState);
    query.bindValue(4, result.iEventId);
    query.bindValue(5, result.iHandleState);
}

const QString &SelectColumns()
{
    static const QString columns = QStringLiteral(
        "event_id, alarm_time, alarm_type, device_id, channel, handle_state, action, source_id, "
        "source_key, pic_path, ext_data, info, valid, skip_acs, time_text, handler, handle_time, "
        "remark");
    return columns;
}

void ReadSelected(const QSqlQuery &query, AlarmEventHandleInfo &info)
{
    info.iEventId = query.value(ColEventId).toInt();
    info.tAlarmTime = query.value(ColAlarmTime).toLongLong();
    info.dtAlarmTime = dateTimeOf(info.tAlarmTime);
    info.iAlarmType = query.value(ColAlarmType).toInt();
    info.iHandleState = query.value(ColHandleState).toInt();
    info.iAction = query.value(ColAction).toInt();
    info.strSourceId = query.value(ColSourceId).toString();
    info.strSourceKey = query.value(ColSourceKey).toString();
    info.strPicPath = query.value(ColPicPath).toString();
    info.baExtData = query.value(ColExtData).toByteArray();
    // The stored bytes go back as they were, not through the text writer, which would cut a
    // text of all 256 bytes to 255.
    const QByteArray text = query.value(ColInfo).toByteArray();
    std::memset(info.szInfo, 0, sizeof info.szInfo);
    std::memcpy(info.szInfo, text.constData(), qMin(size_t(text.size()), sizeof info.szInfo));
    info.bValid = query.value(ColValid).toBool();
    info.bSkipAcs = query.value(ColSkipAcs).toBool();
    info.strTimeText = query.value(ColTimeText).toString();
    info.strHandler = query.value(ColHandler).toString();
    const QVariant handleTime = query.value(ColHandleTime);
    info.dtHandleTime = handleTime.isNull() ? QDateTime() : dateTimeOf(handleTime.toLongLong());
    info.strRemark = query.value(ColRemark).toString();
}

} // namespace AlarmEventRow
