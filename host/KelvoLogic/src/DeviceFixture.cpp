/*
 * Turns a JSON device list into DeviceSpec records, or into one error text that names the source
 * and the place of the problem. ReadFile loads the bytes and hands them to Parse, which checks the
 * top level and lets SpecParser walk devices and their channels, with a FieldReader for each
 * object. The helpers share one problem string and return false as soon as it is set, so the first
 * problem ends the walk. The caller gets the complete list or nullopt, not a partial list.
 */
#include "DeviceFixture.h"

#include <KelvoLogic/KelvoLogicDef.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

#include <climits>
#include <set>
#include <utility>

namespace KelvoLogic::Standin {

namespace {

enum class Need { Required, Optional };

// Keeps the first problem as "<where>: <what>".
bool failAt(QString &problem, const QString &where, const QString &what)
{
    // This overwrites earlier text, so the first problem survives only because callers return at
    // once on false.
    problem = where + QStringLiteral(": ") + what;
    return false;
}

// Reads the fields of one JSON object. An absent optional field leaves its output as it was.
class FieldReader
{
public:
    // Keeps references to object and problem, so both must outlive the reader; where is held by
    // value.
    FieldReader(const QJsonObject &object, QString where, QString &problem)
        : m_object(object)
        , m_where(std::move(where))
        , m_problem(problem)
    {
    }

    bool Fail(const QString &what) const { return failAt(m_problem, m_where, what); }
    // The answer for an absent field.
    bool Missing(const char *key, Need need) const
    {
        // Fail returns false, so a required field ends the parse here while an optional one counts
        // as read.
        return need == Need::Optional || Fail(QStringLiteral("\"%1\" is missing").arg(key));
    }

    bool Integer(const char *key, Need need, int64_t min, int64_t max, int64_t &out) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return Missing(key, need);
        // Integers keep all 64 bits here; a fraction or an exponent makes a double.
        const QVariant number = value.toVariant();
        // isDouble holds for any JSON number and turns away a quoted "3"; the type test then turns
        // away 1.5.
        if (!value.isDouble() || number.userType() != QMetaType::LongLong)
            return Fail(QStringLiteral("\"%1\" must be an integer").arg(key));
        const qlonglong read = number.toLongLong();
        if (read < min || read > max)
            return Fail(
                QStringLiteral("\"%1\" is out of range (%2 to %3)").arg(key).arg(min).arg(max));
        out = read;
        return true;
    }

    bool Int(const char *key, Need need, int min, int &out) const
    {
        // Starts from the current value, so that an absent optional field writes the default back
        // unchanged instead of replacing it.
        int64_t read = out;
        if (!Integer(key, need, min, INT_MAX, read))
            return false;
        // The cast loses nothing, because the range check kept the value between min and INT_MAX.
        out = static_cast<int>(read);
        return true;
    }

    bool Bool(const char *key, Need need, bool &out) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return Missing(key, need);
        if (!value.isBool())
            return Fail(QStringLiteral("\"%1\" must be true or false").arg(key));
        out = value.toBool();
        return true;
    }

    bool Name(std::string &out) const
    {
        const QJsonValue value = m_object.value(QLatin1String("name"));
        if (value.isUndefined())
            return Missing("name", Need::Required);
        if (!value.isString())
            return Fail(QStringLiteral("\"name\" must be a string"));
        const QByteArray utf8 = value.toString().toUtf8();
        // Counts UTF-8 bytes, not characters, and leaves room for the NUL of a kNameSize field:
        // 127 bytes pass, while 64 two-byte letters make 128 and fail. An empty name passes.
        if (utf8.size() >= static_cast<int>(kNameSize))
            return Fail(QStringLiteral("\"name\" is longer than %1 bytes").arg(kNameSize - 1));
        out = utf8.toStdString();
        return true;
    }

    bool Array(const char *key, Need need, QJsonArray &out) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined())
            return Missing(key, need);
        if (!value.isArray())
            return Fail(QStringLiteral("\"%1\" must be an array").arg(key));
        out = value.toArray();
        return true;
    }

private:
    const QJsonObject &m_object;
    QString m_where;
    QString &m_problem;
};

bool isJsonObject(const QJsonValue &value, const QString &where, QString &problem)
{
    // Without this check toObject would turn a wrong value into an empty object, and the error
    // would speak of a missing field instead.
    return value.isObject() || failAt(problem, where, QStringLiteral("must be an object"));
}

// Walks the device array and keeps the ids seen so far. One instance must serve a whole document,
// since the duplicate checks reach across devices.
class SpecParser
{
public:
    explicit SpecParser(QString &problem)
        : m_problem(problem)
    {
    }

    bool Devices(const QJsonArray &array, std::vector<DeviceSpec> &devices)
    {
        for (int i = 0; i < array.size(); ++i) {
            const QString where = QStringLiteral("devices[%1]").arg(i);
            if (!isJsonObject(array.at(i), where, m_problem))
                return false;
            DeviceSpec device;
            if (!Device(array.at(i).toObject(), where, device))
                return false;
            // Devices read before a failure stay in the output vector; Parse drops them by
            // returning nullopt.
            devices.push_back(std::move(device));
        }
        return true;
    }

private:
    bool Device(const QJsonObject &object, const QString &where, DeviceSpec &device)
    {
        const FieldReader field(object, where, m_problem);
        QJsonArray channels;
        // The chain stops at the first bad field, so this order decides which problem is reported.
        // Unknown keys are ignored, and without "channels" the array stays empty, giving a device
        // with no channels.
        if (!field.Integer("id", Need::Required, INT64_MIN, INT64_MAX, device.id)
            || !field.Name(device.name) || !field.Int("type", Need::Required, INT_MIN, device.type)
            || !field.Bool("online", Need::Optional, device.online)
            || !field.Int("streamCount", Need::Optional, 0, device.streamCount)
            || !field.Int("streamCountB", Need::Optional, 0, device.streamCountB)
            || !field.Array("channels", Need::Optional, channels))
            return false;
        if (!m_deviceIds.insert(device.id).second)
            return field.Fail(QStringLiteral("device id %1 is listed twice").arg(device.id));

        // Local to one device, so different devices may reuse the same numbers. Within a device
        // (1, 1) and (2, 1) can stand together, but a second (2, 1) is refused.
        std::set<std::pair<int, int>> units;
        for (int i = 0; i < channels.size(); ++i) {
            const QString channelWhere = where + QStringLiteral(".channels[%1]").arg(i);
            if (!isJsonObject(channels.at(i), channelWhere, m_problem))
                return false;
            ChannelSpec channel;
            if (!Channel(channels.at(i).toObject(), channelWhere, channel))
                return false;
            if (!units.insert({channel.unitType, channel.number}).second)
                return failAt(m_problem, channelWhere,
                              QStringLiteral("unit type %1 channel number %2 is listed twice")
                                  .arg(channel.unitType)
                                  .arg(channel.number));
            device.channels.push_back(std::move(channel));
        }
        return true;
    }

    bool Channel(const QJsonObject &object, const QString &where, ChannelSpec &channel)
    {
        const FieldReader field(object, where, m_problem);
        if (!field.Integer("id", Need::Required, INT64_MIN, INT64_MAX, channel.id)
            || !field.Int("number", Need::Required, 0, channel.number) || !field.Name(channel.name)
            || !field.Int("unitType", Need::Optional, INT_MIN, channel.unitType)
            || !field.Int("state", Need::Optional, INT_MIN, channel.state)
            || !field.Int("streamCount", Need::Optional, 0, channel.streamCount))
            return false;
        // Channel ids have a set of their own, so a channel may share its id with a device but not
        // with another channel anywhere in the document.
        if (!m_channelIds.insert(channel.id).second)
            return field.Fail(QStringLiteral("channel id %1 is listed twice").arg(channel.id));
        return true;
    }

    QString &m_problem;
    std::set<int64_t> m_deviceIds;
    std::set<int64_t> m_channelIds;
};

std::optional<std::vector<DeviceSpec>> failed(QString *error, const QString &source,
                                              const QString &problem)
{
    // The error pointer may be null when the caller wants no text.
    if (error)
        *error = source + QStringLiteral(": ") + problem;
    return std::nullopt;
}

} // namespace

std::optional<std::vector<DeviceSpec>> DeviceFixture::ReadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path, QStringLiteral("cannot be read: ") + file.errorString());
    // The path doubles as the source name at the front of parse errors.
    return Parse(file.readAll(), path, error);
}

std::optional<std::vector<DeviceSpec>> DeviceFixture::Parse(const QByteArray &json,
                                                            const QString &source, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(error, source,
                      QStringLiteral("malformed JSON at byte %1: %2")
                          .arg(parseError.offset)
                          .arg(parseError.errorString()));
    if (!document.isObject())
        return failed(error, source, QStringLiteral("the top level is not a JSON object"));

    QString problem;
    QJsonArray array;
    const QJsonObject top = document.object();
    std::vector<DeviceSpec> devices;
    // The order matters: SpecParser runs only once array has been filled, and both report through
    // problem. An empty "devices" array succeeds with an empty vector, which is different from
    // nullopt.
    if (!FieldReader(top, QStringLiteral("top level"), problem)
             .Array("devices", Need::Required, array)
        || !SpecParser(problem).Devices(array, devices))
        return failed(error, source, problem);
    return devices;
}

} // namespace KelvoLogic::Standin
