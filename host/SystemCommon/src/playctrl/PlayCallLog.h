#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <string>
#include <type_traits>

namespace SystemCommon::Standin {

// The calls a play control or video window received from outside, in order, for tests and the
// shell: the latest kKeptCalls of them, as a shell left running through a night of alarms makes
// one call or more for each. It is a child of the control it logs; PlayCallLog::Of finds it.
// GUI thread only.
class PlayCallLog : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString op;
        QVariantList args;
        // "Op(arg, arg, ...)": texts quoted, booleans as true/false.
        QString ToString() const;
    };

    static constexpr int kKeptCalls = 1000;

    explicit PlayCallLog(QObject *owner);

    // The log of a QRealPlayCtrl or a QVideoPlayDlg; null for anything else.
    static PlayCallLog *Of(const QObject *owner);

    template <typename... Args>
    void Add(const char *op, const Args &...args)
    {
        if (m_calls.size() == kKeptCalls)
            m_calls.removeFirst();
        m_calls.append(Call{QString::fromLatin1(op), QVariantList{ToVariant(args)...}});
    }

    const QList<Call> &Calls() const { return m_calls; }
    // Only the calls of one operation, in order.
    QList<Call> Calls(const QString &op) const;
    // Every call as ToString(), in order.
    QStringList Lines() const;
    void Clear() { m_calls.clear(); }

private:
    static QVariant ToVariant(const std::string &value) { return QString::fromStdString(value); }
    static QVariant ToVariant(const char *value) { return QString::fromUtf8(value); }
    // Pointers are logged as their address.
    template <typename T>
    static QVariant ToVariant(T *value)
    {
        return QVariant::fromValue(reinterpret_cast<quintptr>(value));
    }
    template <typename T>
    static QVariant ToVariant(const T &value)
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(value);
        else
            return QVariant::fromValue(value);
    }

    QList<Call> m_calls;
};

} // namespace SystemCommon::Standin
