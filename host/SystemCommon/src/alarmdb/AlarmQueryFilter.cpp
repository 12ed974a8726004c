/*
 * Translates alarm conditions into SQL text with placeholders and a parallel list of values. The
 * two are matched purely by position, so each term's values must be appended in the same order as
 * its text. Build chains the terms of one condition with AND; BuildAny runs a separate filter for
 * each condition and joins the results with OR. The clause is usable only after a call that
 * returned true, since a failed Build can leave a partial one behind.
 */
#include "alarmdb/AlarmQueryFilter.h"

#include <QSqlQuery>
#include <QStringList>

#include <charconv>
#include <limits>

namespace {

// "(a,b,...)" of decimal integers within [min, max]; "" is handled by the caller. No spaces,
// no "+", no empty entries, nothing after ")".
bool parseIdList(const std::string &text, qint64 min, qint64 max, QVariantList &ids)
{
    // The shortest list is "(7)". The size test comes first because front() and back() need a
    // non-empty text.
    if (text.size() < 3 || text.front() != '(' || text.back() != ')')
        return false;
    const char *position = text.data() + 1;
    const char *const end = text.data() + text.size() - 1;
    while (true) {
        long long value = 0;
        // With "(5,-12)" the first pass reads 5 and stops at the comma, the second reads -12 and
        // stops at the closing parenthesis. In "(5,)" the second pass finds no digits and fails,
        // as does a number too large for long long.
        const auto [next, error] = std::from_chars(position, end, value, 10);
        if (error != std::errc() || next == position || value < min || value > max)
            return false;
        ids.append(qint64(value));
        if (next == end)
            return true;
        if (*next != ',')
            return false;
        position = next + 1;
    }
}

// A count of 3 gives "?,?,?".
QString placeholders(int count)
{
    QString text;
    text.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        text += i ? QStringLiteral(",?") : QStringLiteral("?");
    return text;
}

} // namespace

bool AlarmQueryFilter::Build(const AlarmQueryCondition &cond, int dealType, int alarmType,
                             QString &error)
{
    m_where.clear();
    m_values.clear();
    if (dealType != AnyDealType && dealType != 16 && dealType != 2) {
        error = QStringLiteral("deal type %1 is neither 16, 2 nor -1").arg(dealType);
        return false;
    }
    // Both ends of the window are included. This term is added for every condition, so a built
    // clause is never empty, which BuildAny relies on.
    AddTerm(QStringLiteral("alarm_time BETWEEN ? AND ?"));
    m_values << qint64(cond.tStart) << qint64(cond.tEnd);
    if (!AddIdList("device_id", cond.strDevices, std::numeric_limits<qint64>::min(),
                   std::numeric_limits<qint64>::max(), error))
        return false;
    if (!AddIdList("alarm_type", cond.strAlarmTypes, std::numeric_limits<qint32>::min(),
                   std::numeric_limits<qint32>::max(), error))
        return false;
    // Rows stored with a null channel fail this comparison and drop out once a channel is asked
    // for.
    if (cond.iChannel != -1) {
        AddTerm(QStringLiteral("channel = ?"));
        m_values << cond.iChannel;
    }
    // A single type given along with a type list narrows it: both terms apply, so a type outside
    // the list matches nothing.
    if (alarmType != AnyAlarmType) {
        AddTerm(QStringLiteral("alarm_type = ?"));
        m_values << alarmType;
    } else if (cond.strAlarmTypes.empty()) {
        // "Every type" and "either state" are spelled out, so that the device index seeks by
        // type, state and time instead of reading each device's whole history.
        AddTerm(QStringLiteral("alarm_type IN (SELECT alarm_type FROM alarm_type_known)"));
    }
    if (dealType != AnyDealType) {
        AddTerm(QStringLiteral("handle_state = ?"));
        m_values << dealType;
    } else {
        AddTerm(QStringLiteral("handle_state IN (2, 16)"));
    }
    return true;
}

bool AlarmQueryFilter::BuildAny(const QVector<AlarmQueryCondition> &conds, int dealType,
                                QString &error)
{
    QStringList alternatives;
    QVariantList values;
    for (const AlarmQueryCondition &cond : conds) {
        AlarmQueryFilter one;
        if (!one.Build(cond, dealType, AnyAlarmType, error))
            return false;
        // Build limits one condition's lists, but all alternatives end up in the same statement,
        // so the running total is checked here too.
        if (values.size() + one.m_values.size() > kMaxBoundValues) {
            error = QStringLiteral("%1 conditions are too many").arg(conds.size());
            return false;
        }
        // Strips the leading " WHERE " from the part so that it can stand as one parenthesised
        // alternative.
        alternatives << QLatin1Char('(') + one.m_where.mid(int(qstrlen(" WHERE ")))
                            + QLatin1Char(')');
        values += one.m_values;
    }
    // An empty clause would select every row, so no conditions become the constant false.
    m_where = alternatives.isEmpty()
                  ? QStringLiteral(" WHERE 0")
                  : QStringLiteral(" WHERE ") + alternatives.join(QStringLiteral(" OR "));
    m_values = values;
    return true;
}

// Positions start at 0, so a statement using this clause must not have other placeholders ahead of
// it.
void AlarmQueryFilter::BindTo(QSqlQuery &query) const
{
    for (int i = 0; i < m_values.size(); ++i)
        query.bindValue(i, m_values.at(i));
}

bool AlarmQueryFilter::AddIdList(const char *column, const std::string &text, qint64 min,
                                 qint64 max, QString &error)
{
    if (text.empty())
        return true;
    QVariantList ids;
    if (!parseIdList(text, min, max, ids)) {
        error = QStringLiteral("malformed %1 list \"%2\"")
                    .arg(QLatin1String(column), QString::fromStdString(text.substr(0, 80)));
        return false;
    }
    // The values already collected count as well: after the two time bounds, a device list may
    // hold up to 31998 ids.
    if (m_values.size() + ids.size() > kMaxBoundValues) {
        error = QStringLiteral("%1 list of %2 ids is too long")
                    .arg(QLatin1String(column))
                    .arg(ids.size());
        return false;
    }
    // The column name goes into the SQL text itself, so it has to be a fixed name from the code;
    // the ids are only bound.
    AddTerm(QStringLiteral("%1 IN (%2)").arg(QLatin1String(column), placeholders(ids.size())));
    m_values += ids;
    return true;
}

void AlarmQueryFilter::AddTerm(const QString &term)
{
    m_where += m_where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    m_where += term;
}
