#include "alarmschemes/AlarmSchemeFixture.h"

#include <support/SourceId.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

#include <climits>

namespace SourceId = StandinSupport::SourceId;

namespace SystemCommon::Standin::AlarmSchemeFixture {

namespace {

std::optional<Schemes> failed(QString *error, const QString &source, const QString &problem)
{
    if (error)
        *error = source + QStringLiteral(": ") + problem;
    return std::nullopt;
}

// An integer of the JSON value, all 64 bits kept; false for a fraction, an exponent or another type.
bool readInteger(const QJsonValue &value, int64_t min, int64_t max, int64_t &out)
{
    const QVariant number = value.toVariant();
    if (!value.isDouble() || number.userType() != QMetaType::LongLong)
        return false;
    const qlonglong read = number.toLongLong();
    if (read < min || read > max)
        return false;
    out = read;
    return true;
}

// Reads one entry into schemes; the empty text on success, else what is wrong.
QString readEntry(const QJsonObject &entry, Schemes &schemes)
{
    int64_t deviceId = 0;
    int64_t channelId = 0;
    if (!readInteger(entry.value(QLatin1String("deviceId")), INT64_MIN, INT64_MAX, deviceId))
        return QStringLiteral("\"deviceId\" must be an integer");
    if (!readInteger(entry.value(QLatin1String("channelId")), INT64_MIN, INT64_MAX, channelId))
        return QStringLiteral("\"channelId\" must be an integer");
    const QJsonValue types = entry.value(QLatin1String("alarmTypes"));
    if (!types.isArray() || types.toArray().isEmpty())
        return QStringLiteral("\"alarmTypes\" must be a non-empty array");

    AlarmSchemeRecord record;
    record.bEnable = true;
    const QJsonValue enabled = entry.value(QLatin1String("enabled"));
    if (!enabled.isUndefined()) {
        if (!enabled.isBool())
            return QStringLiteral("\"enabled\" must be true or false");
        record.bEnable = enabled.toBool();
    }
    const QJsonValue dialog = entry.value(QLatin1String("handleDialog"));
    if (!dialog.isUndefined()) {
        if (!dialog.isBool())
            return QStringLiteral("\"handleDialog\" must be true or false");
        record.link.bLinkHandleDlg = dialog.toBool();
    }

    AlarmSchemeKey key;
    key.strSourceKey = SourceId::Make(deviceId, channelId);
    for (const QJsonValue &type : types.toArray()) {
        int64_t alarmType = 0;
        if (!readInteger(type, INT_MIN, INT_MAX, alarmType))
            return QStringLiteral("\"alarmTypes\" must hold integers");
        key.iAlarmType = static_cast<int>(alarmType);
        if (schemes.contains(key))
            return QStringLiteral("source %1 type %2 is listed twice")
                .arg(key.strSourceKey)
                .arg(alarmType);
        schemes.insert(key, record);
    }
    return QString();
}

} // namespace

std::optional<Schemes> ReadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path, QStringLiteral("cannot be read: ") + file.errorString());
    return Parse(file.readAll(), path, error);
}

std::optional<Schemes> Parse(const QByteArray &json, const QString &source, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(error, source,
                      QStringLiteral("not JSON at offset %1: %2")
                          .arg(parseError.offset)
                          .arg(parseError.errorString()));
    if (!document.isObject())
        return failed(error, source, QStringLiteral("the top level must be an object"));
    const QJsonValue list = document.object().value(QLatin1String("alarmSchemes"));
    if (!list.isArray())
        return failed(error, source, QStringLiteral("\"alarmSchemes\" must be an array"));

    Schemes schemes;
    const QJsonArray entries = list.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QString where = QStringLiteral("alarmSchemes[%1]").arg(i);
        if (!entries.at(i).isObject())
            return failed(error, source, where + QStringLiteral(": must be an object"));
        const QString problem = readEntry(entries.at(i).toObject(), schemes);
        if (!problem.isEmpty())
            return failed(error, source, where + QStringLiteral(": ") + problem);
    }
    return schemes;
}

// Devices and channels are those of the device manager's built-in fixture: 1 NVR, 2 DVR,
// 3 IP camera with two alarm inputs, 4 encoder (offline), 5 platform, 6 access controller.
QByteArray DefaultJson()
{
    return QByteArrayLiteral(R"({
  "alarmSchemes": [
    { "deviceId": 5000000001, "channelId": 500000000101, "alarmTypes": [302, 303], "handleDialog": true },
    { "deviceId": 5000000001, "channelId": 500000000102, "alarmTypes": [302, 5] },
    { "deviceId": 5000000001, "channelId": 500000000103, "alarmTypes": [316, 1] },
    { "deviceId": 5000000001, "channelId": 500000000104, "alarmTypes": [15, 2] },
    { "deviceId": 5000000002, "channelId": 500000000201, "alarmTypes": [826, 5] },
    { "deviceId": 5000000002, "channelId": 500000000202, "alarmTypes": [856, 562] },
    { "deviceId": 5000000002, "channelId": 500000000203, "alarmTypes": [1], "handleDialog": true },
    { "deviceId": 5000000003, "channelId": 500000000301, "alarmTypes": [183, 184, 302] },
    { "deviceId": 5000000003, "channelId": 500000000311, "alarmTypes": [54, 49, 50] },
    { "deviceId": 5000000003, "channelId": 500000000312, "alarmTypes": [52, 53], "handleDialog": true },
    { "deviceId": 5000000004, "channelId": 500000000401, "alarmTypes": [5, 303] },
    { "deviceId": 5000000004, "channelId": 500000000402, "alarmTypes": [5], "enabled": false, "handleDialog": true },
    { "deviceId": 5000000005, "channelId": 500000000501, "alarmTypes": [302, 562] },
    { "deviceId": 5000000005, "channelId": 500000000502, "alarmTypes": [303] },
    { "deviceId": 5000000005, "channelId": 500000000503, "alarmTypes": [3, 4] },
    { "deviceId": 5000000006, "channelId": 500000000601, "alarmTypes": [24, 25, 579], "handleDialog": true },
    { "deviceId": 5000000006, "channelId": 500000000602, "alarmTypes": [24, 579] }
  ]
})");
}

} // namespace SystemCommon::Standin::AlarmSchemeFixture
