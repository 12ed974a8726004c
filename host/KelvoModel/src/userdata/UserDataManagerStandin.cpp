#include "userdata/UserDataManagerStandin.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace KelvoModel::Standin {

namespace {

constexpr int kMaxIdBytes = 63;

bool failed(QString *error, const QString &source, const QString &problem)
{
    if (error)
        *error = source + QStringLiteral(": ") + problem;
    return false;
}

// The built-in doors of the access controller "Staff Entrance Doors", watched by gate cameras.
const char kDefaultJson[] = R"({
  "doorLinks": [
    { "door": "5000000006$1$0$1", "camera": "5000000001$1$0$1" },
    { "door": "5000000006$1$0$2", "camera": "5000000001$1$0$2" } ]
})";

std::optional<QString> idOf(const QJsonObject &link, const char *key)
{
    const QJsonValue value = link.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    const QString id = value.toString();
    if (id.isEmpty() || id.toUtf8().size() > kMaxIdBytes)
        return std::nullopt;
    return id;
}

} // namespace

bool UserDataManager::LoadFixture(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path, file.errorString());
    return LoadFixtureJson(file.readAll(), path, error);
}

bool UserDataManager::LoadFixtureJson(const QByteArray &json, const QString &source,
                                      QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(error, source, parseError.errorString());
    if (!document.isObject())
        return failed(error, source, QStringLiteral("the fixture must be a JSON object"));
    const QJsonValue list = document.object().value(QLatin1String("doorLinks"));
    QHash<QString, QString> links;
    if (!list.isUndefined()) {
        if (!list.isArray())
            return failed(error, source, QStringLiteral("\"doorLinks\" must be an array"));
        const QJsonArray array = list.toArray();
        for (int i = 0; i < array.size(); ++i) {
            const QString where = QStringLiteral("doorLinks[%1]").arg(i);
            const QJsonObject link = array.at(i).toObject();
            const std::optional<QString> door = idOf(link, "door");
            const std::optional<QString> camera = idOf(link, "camera");
            if (!door || !camera)
                return failed(error, source, where + QStringLiteral(": \"door\" and \"camera\" "
                                                                    "must be ids of 1 to 63 bytes"));
            if (links.contains(*door))
                return failed(error, source, where + QStringLiteral(": door %1 is linked twice").arg(*door));
            links.insert(*door, *camera);
        }
    }
    m_links = links;
    ReplaceDoorLinks(m_links);
    return true;
}

bool UserDataManager::LoadDefaultFixture(QString *error)
{
    return LoadFixtureJson(QByteArray(kDefaultJson), QStringLiteral("built-in door links"), error);
}

void UserDataManager::SetDoorLink(const QString &doorId, const QString &cameraId)
{
    if (cameraId.isEmpty())
        m_links.remove(doorId);
    else
        m_links.insert(doorId, cameraId);
    ReplaceDoorLinks(m_links);
}

} // namespace KelvoModel::Standin
