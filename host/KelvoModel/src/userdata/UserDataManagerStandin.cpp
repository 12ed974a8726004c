/*
 * Fills the base manager from JSON and keeps its window bindings in a file. A fixture is checked
 * completely before its links and bindings are handed to ReplaceDoorLinks and ReplaceBindings; the
 * base then calls SaveBindings back for every change of the bindings. The store path decides what
 * that does: with an empty path a save succeeds without writing, which OpenStore and the fixture
 * loaders use to set bindings in memory only. Load the fixture before OpenStore, because a new or
 * replaced store starts with the fixture's bindings.
 */
#include "userdata/UserDataManagerStandin.h"

#include <DeviceFixture.h>
#include <libtql/VkPrintLog.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace KelvoModel::Standin {

namespace {

// The same limit as in ACSUserDataManager::IsValidBinding, applied here to the ids of door links.
constexpr int kMaxIdBytes = 63;
constexpr int kFixtureCameras = 4; // a new store shows video in four windows at once
constexpr int kStoreVersion = 1;

// Always returns false, so that a caller can report and leave in one statement; error may be null.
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

// A missing key, a value that is not a string, an empty text and one above 63 bytes all give
// nullopt, so the caller has one case to handle.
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

// The bindings of a JSON array, each checked as the manager keeps them.
bool readBindings(const QJsonValue &list, std::vector<tagVarnelWndInfo> &out, QString &problem)
{
    if (!list.isArray()) {
        problem = QStringLiteral("\"bindings\" must be an array");
        return false;
    }
    // Collected apart from out, so a bad entry halfway through leaves the caller's list as it was.
    std::vector<tagVarnelWndInfo> read;
    const QJsonArray array = list.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject object = array.at(i).toObject();
        const QJsonValue stream = object.value(QLatin1String("streamType"));
        tagVarnelWndInfo info;
        info.cameraId = object.value(QLatin1String("cameraId")).toString();
        // The default of -1 makes a missing or non-numeric window fail the check below; 0 would
        // silently bind the first window.
        info.wndIndex = object.value(QLatin1String("wndIndex")).toInt(-1);
        // A stream type left out becomes 2, while one that is present but not a whole number
        // becomes -1 and is refused.
        info.streamType = stream.isUndefined() ? 2 : stream.toInt(-1);
        if (!array.at(i).isObject() || !ACSUserDataManager::IsValidBinding(info)) {
            problem = QStringLiteral("bindings[%1]: \"cameraId\" must be an id of 1 to 63 bytes, "
                                     "\"wndIndex\" 0 to 63 and \"streamType\" 1 to 3")
                          .arg(i);
            return false;
        }
        read.push_back(info);
    }
    out = read;
    return true;
}

// Writes the same keys that readBindings expects, so a saved store can be read back by OpenStore.
QByteArray storeJson(const std::vector<tagVarnelWndInfo> &bindings)
{
    QJsonArray array;
    for (const tagVarnelWndInfo &info : bindings) {
        array.append(QJsonObject{{QStringLiteral("cameraId"), info.cameraId},
                                 {QStringLiteral("wndIndex"), info.wndIndex},
                                 {QStringLiteral("streamType"), info.streamType}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), kStoreVersion},
                                     {QStringLiteral("bindings"), array}})
        .toJson();
}

void logProblem(const QString &problem)
{
    // The text goes in as an argument of "%s", because a path or message may itself contain a
    // percent sign.
    tql::VkPrintLog::instance().Log(__FILE__, __LINE__, "KelvoModel::Standin::UserDataManager", "",
                                    tql::VK_LOG_WARN, "%s", problem.toUtf8().constData());
}

} // namespace

bool UserDataManager::LoadFixture(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path, file.errorString());
    return LoadFixtureJson(file.readAll(), path, error);
}

bool UserDataManager::LoadFixtureJson(const QByteArray &json, const QString &source, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(error, source, parseError.errorString());
    if (!document.isObject())
        return failed(error, source, QStringLiteral("the fixture must be a JSON object"));
    // An absent "doorLinks" leaves links empty, which removes the links of an earlier fixture; a
    // present one of the wrong kind is an error.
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
                return failed(error, source,
                              where
                                  + QStringLiteral(": \"door\" and \"camera\" "
                                                   "must be ids of 1 to 63 bytes"));
            // QHash::insert would replace the first link without a word, so a repeated door is
            // looked for beforehand.
            if (links.contains(*door))
                return failed(error, source,
                              where + QStringLiteral(": door %1 is linked twice").arg(*door));
            links.insert(*door, *camera);
        }
    }
    // The fallback for a fixture without "bindings". A valid "bindings" array replaces it
    // completely, even when that array is empty.
    std::vector<tagVarnelWndInfo> bindings = FirstCameras(json, kFixtureCameras);
    const QJsonValue bindingList = document.object().value(QLatin1String("bindings"));
    QString problem;
    if (!bindingList.isUndefined() && !readBindings(bindingList, bindings, problem))
        return failed(error, source, problem);
    // From here on nothing can fail, so members change only for a fixture that passed every check.
    m_links = links;
    ReplaceDoorLinks(m_links);
    m_fixtureBindings = bindings;
    // With a store open, the fixture only becomes the starting point for a later new store, and
    // the stored bindings stay in force. Without one, SaveBindings accepts the list without
    // writing.
    if (StorePath().isEmpty())
        ReplaceBindings(bindings);
    return true;
}

bool UserDataManager::LoadDefaultFixture(QString *error)
{
    if (!LoadFixtureJson(QByteArray(kDefaultJson), QStringLiteral("built-in door links"), error))
        return false;
    // The built-in JSON holds door links but no "devices", so the load above finds no cameras to
    // bind. They are taken from the device fixture instead.
    m_fixtureBindings = FirstCameras(KelvoLogic::Standin::DeviceFixture::DefaultJson(),
                                     kFixtureCameras);
    if (StorePath().isEmpty())
        ReplaceBindings(m_fixtureBindings);
    return true;
}

void UserDataManager::SetDoorLink(const QString &doorId, const QString &cameraId)
{
    if (cameraId.isEmpty())
        m_links.remove(doorId);
    else
        m_links.insert(doorId, cameraId);
    // The base replaces its whole table, so m_links keeps the full set and is handed over again
    // after each single change.
    ReplaceDoorLinks(m_links);
}

// Has four outcomes: a missing file is created from the fixture, a good one is read, an unreadable
// one is reported, and a malformed one is renamed aside and replaced. The path is set first,
// because the saves triggered below write to it.
bool UserDataManager::OpenStore(const QString &path, QString *error)
{
    {
        // The inner block releases the lock before ReplaceBindings runs. That call comes back
        // through SaveBindings, which takes m_storeMutex itself and would otherwise wait for this
        // thread forever.
        QMutexLocker lock(&m_storeMutex);
        m_storePath = path;
    }
    QFile file(path);
    if (!file.exists()) {
        // This both sets the bindings and creates the file, through the save that ReplaceBindings
        // triggers.
        if (ReplaceBindings(m_fixtureBindings))
            return true;
        return failed(error, path, QStringLiteral("the bindings cannot be written"));
    }
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path,
                      QStringLiteral("the bindings cannot be read: ") + file.errorString());
    const QByteArray content = file.readAll();
    file.close();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    QString problem;
    std::vector<tagVarnelWndInfo> bindings;
    if (parseError.error != QJsonParseError::NoError)
        problem = parseError.errorString();
    else if (!document.isObject())
        problem = QStringLiteral("the bindings must be a JSON object");
    else
        readBindings(document.object().value(QLatin1String("bindings")), bindings, problem);
    // readBindings fills problem whenever it fails, so an empty text means that the whole list was
    // accepted.
    if (problem.isEmpty()) {
        {
            QMutexLocker lock(&m_storeMutex);
            m_storePath.clear(); // what was read needs no writing back
        }
        ReplaceBindings(bindings);
        QMutexLocker lock(&m_storeMutex);
        m_storePath = path;
        return true;
    }
    // The time down to milliseconds keeps earlier bad files apart. QFile::rename does not
    // overwrite an existing file, so a name already taken ends in the branch below.
    const QString aside = path + QStringLiteral(".bad-")
                          + QDateTime::currentDateTime().toString(
                              QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (!QFile::rename(path, aside)) {
        // Left where it is, and never overwritten: the bindings live in memory this run.
        {
            QMutexLocker lock(&m_storeMutex);
            // Must come before ReplaceBindings: with the path still set, the save would overwrite
            // the malformed file that is to be kept.
            m_storePath.clear();
        }
        ReplaceBindings(m_fixtureBindings);
        const QString report = path + QStringLiteral(": the bindings are malformed (") + problem
                               + QStringLiteral(
                                   ") and the file cannot be moved aside; nothing is saved");
        logProblem(report);
        // Cuts off the path and the ": " after it, since failed puts them in front again. For the
        // path "a.json" that is 6 + 2 = 8 characters.
        return failed(error, path, report.mid(path.size() + 2));
    }
    // The path is still set and the old file has moved, so this writes a fresh store in its place.
    ReplaceBindings(m_fixtureBindings);
    const QString report = QStringLiteral("the bindings are malformed (") + problem
                           + QStringLiteral("); the file is kept as ") + aside;
    logProblem(path + QStringLiteral(": ") + report);
    return failed(error, path, report);
}

QString UserDataManager::StorePath() const
{
    QMutexLocker lock(&m_storeMutex);
    return m_storePath;
}

// One is used up by each save while a store is open; saves without a store do not count. A
// negative count is taken as 0, which also cancels failures still pending.
void UserDataManager::FailNextSaves(int count)
{
    QMutexLocker lock(&m_storeMutex);
    m_failSaves = qMax(0, count);
}

bool UserDataManager::SetBindings(const std::vector<tagVarnelWndInfo> &bindings)
{
    return ReplaceBindings(bindings);
}

// Malformed JSON or a missing "devices" array gives an empty list, not an error.
std::vector<tagVarnelWndInfo> UserDataManager::FirstCameras(const QByteArray &devicesJson, int count)
{
    std::vector<tagVarnelWndInfo> cameras;
    const QJsonArray devices
        = QJsonDocument::fromJson(devicesJson).object().value(QLatin1String("devices")).toArray();
    for (const QJsonValue &deviceValue : devices) {
        const QJsonObject device = deviceValue.toObject();
        // Device ids such as 5000000006 exceed the 2147483647 that an int can hold, so the id is
        // read as a 64-bit number.
        const QString id = QString::number(
            device.value(QLatin1String("id")).toVariant().toLongLong());
        const int type = device.value(QLatin1String("type")).toInt();
        QList<int> videoChannels;
        const QJsonArray channels = device.value(QLatin1String("channels")).toArray();
        for (const QJsonValue &channelValue : channels) {
            const QJsonObject channel = channelValue.toObject();
            // A channel without "unitType" counts as type 1, so it is a video channel.
            const int unitType = channel.value(QLatin1String("unitType")).toInt(1);
            if (unitType == 1 || unitType == 6)
                videoChannels.append(channel.value(QLatin1String("number")).toInt());
        }
        QStringList ids;
        // Device 7 of type 1 with one video channel, or with none, gives "7$1$0$0". With video
        // channels 1 and 2 it gives "7$1$0$1" and "7$1$0$2". A device of another type without
        // video channels gives no camera.
        if ((type == 1 || type == 20) && videoChannels.size() <= 1) {
            ids << id + QStringLiteral("$1$0$0");
        } else {
            for (int number : qAsConst(videoChannels))
                ids << id + QStringLiteral("$1$0$") + QString::number(number);
        }
        for (const QString &camera : qAsConst(ids)) {
            // Tested before adding, so a count of 0 gives an empty list.
            if (int(cameras.size()) >= count)
                return cameras;
            // The size before the push is the window number: the third camera is added when the
            // list holds two and gets window 2.
            cameras.push_back({camera, int(cameras.size()), 2});
        }
    }
    return cameras;
}

// Runs inside Commit with the base's lock held, and keeps m_storeMutex until the file is written,
// so the path cannot change during a save. Returning false makes Commit restore the previous
// bindings.
bool UserDataManager::SaveBindings(const std::vector<tagVarnelWndInfo> &bindings)
{
    QMutexLocker lock(&m_storeMutex);
    if (m_storePath.isEmpty())
        return true;
    QString problem;
    if (m_failSaves > 0) {
        --m_failSaves;
        problem = QStringLiteral("saving fails on purpose");
    } else {
        // QSaveFile writes to a temporary file, and only commit puts it in place of the store.
        // When a step fails, the later ones are skipped and the old store stays as it was.
        QSaveFile file(m_storePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(storeJson(bindings)) < 0
            || !file.commit())
            problem = file.errorString();
    }
    if (problem.isEmpty())
        return true;
    logProblem(m_storePath + QStringLiteral(": the bindings cannot be saved: ") + problem);
    return false;
}

} // namespace KelvoModel::Standin
