#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QDateTime>
#include <QString>

class QSqlQuery;

// How one alarm event is laid out in the alarm database's table, in both directions.
namespace AlarmEventRow {

// The handling fields of a stored event.
struct Handling
{
    QString handler;
    QDateTime handleTime;
    QString remark;
    int state = 16;
};

// The schema statements, in order. The table keeps the source's device id and channel number
// apart so that conditions can use its indexes; the table alarm_type_known holds every alarm
// type of alarm_event, and stored handle states are 2 or 16 only.
const QStringList &SchemaStatements();
int SchemaVersion();
// Makes alarm_type_known hold the types still stored, after events have been deleted.
const QStringList &RebuildKnownTypesStatements();

// "INSERT ..." with one placeholder per column, the event id first (null: assigned).
const QString &InsertStatement();
void BindInsert(QSqlQuery &query, const AlarmEvent &event, const Handling &handling);

// "UPDATE ..." writing one handling result, matched by its event id. A result in state 16
// leaves an event that is already handled as it is.
const QString &HandleStatement();
void BindHandle(QSqlQuery &query, const AlarmEventHandleInfo &result);

// The column list that ReadSelected expects, for "SELECT <columns> FROM alarm_event ...".
const QString &SelectColumns();
void ReadSelected(const QSqlQuery &query, AlarmEventHandleInfo &info);

} // namespace AlarmEventRow
