#include "playctrl/PlayCallLog.h"

#include <QStringList>

using SystemCommon::Standin::PlayCallLog;

namespace {

const char kLogName[] = "PlayCallLog";

QString argText(const QVariant &arg)
{
    if (arg.userType() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant &item : arg.toList())
            items << argText(item);
        return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    if (arg.userType() == QMetaType::QString)
        return QLatin1Char('"') + arg.toString() + QLatin1Char('"');
    if (arg.userType() == QMetaType::Bool)
        return arg.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return arg.toString();
}

} // namespace

PlayCallLog::PlayCallLog(QObject *owner)
    : QObject(owner)
{
    setObjectName(QLatin1String(kLogName));
}

PlayCallLog *PlayCallLog::Of(const QObject *owner)
{
    return owner ? owner->findChild<PlayCallLog *>(QLatin1String(kLogName),
                                                   Qt::FindDirectChildrenOnly)
                 : nullptr;
}

QString PlayCallLog::Call::ToString() const
{
    QStringList texts;
    for (const QVariant &arg : args)
        texts << argText(arg);
    return op + QLatin1Char('(') + texts.join(QLatin1String(", ")) + QLatin1Char(')');
}

QList<PlayCallLog::Call> PlayCallLog::Calls(const QString &op) const
{
    QList<Call> calls;
    for (const Call &call : m_calls) {
        if (call.op == op)
            calls.append(call);
    }
    return calls;
}

QStringList PlayCallLog::Lines() const
{
    QStringList lines;
    for (const Call &call : m_calls)
        lines << call.ToString();
    return lines;
}
