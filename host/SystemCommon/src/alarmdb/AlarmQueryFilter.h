#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QString>
#include <QVariantList>
#include <QVector>

#include <string>

class QSqlQuery;

// The WHERE clause and its bound values for one alarm database condition. The clause's text
// depends only on the shape of the condition (how many ids, which filters); every value of
// the condition travels as a bound parameter.
class AlarmQueryFilter
{
public:
    static const int AnyDealType = -1;
    static const int AnyAlarmType = -1;
    // SQLite takes at most 32766 parameters in one statement; a condition needing more values
    // than this (its time window included) is refused rather than cut short.
    static constexpr int kMaxBoundValues = 32000;

    // Reads cond strictly; false with a reason in error when it is malformed.
    bool Build(const AlarmQueryCondition &cond, int dealType, int alarmType, QString &error);
    // An event that matches any of the conditions, each read as Build reads it; no condition
    // matches no event.
    bool BuildAny(const QVector<AlarmQueryCondition> &conds, int dealType, QString &error);

    // " WHERE ..." for a statement on alarm_event.
    const QString &Where() const { return m_where; }
    // Binds the values in the order of Where(), after the statement has been prepared.
    void BindTo(QSqlQuery &query) const;

private:
    bool AddIdList(const char *column, const std::string &text, qint64 min, qint64 max,
                   QString &error);
    void AddTerm(const QString &term);

    QString m_where;
    QVariantList m_values;
};
