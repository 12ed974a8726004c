#include "userdata/UserDataManagerStandin.h"

#include <QtTest>

#include <vector>

using KelvoModel::tagVarnelWndInfo;
using KelvoModel::Standin::UserDataManager;
using Bindings = std::vector<tagVarnelWndInfo>;

namespace {

// "camera@window/stream" for each binding, in the manager's order.
QStringList describe(const Bindings &bindings)
{
    QStringList lines;
    for (const tagVarnelWndInfo &info : bindings)
        lines << QStringLiteral("%1@%2/%3")
                     .arg(info.cameraId)
                     .arg(info.wndIndex)
                     .arg(info.streamType);
    return lines;
}

QStringList bindingsOf(UserDataManager &manager)
{
    Bindings all;
    manager.GetAllVarnelWndInfo(all);
    return describe(all);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

const char kStoreName[] = "bindings.json";

} // namespace

class tst_UserData : public QObject
{
    Q_OBJECT

private slots:
    void builtInDoorsHaveTheirCameras();
    void fixtureLinks_data();
    void fixtureLinks();
    void aRefusedFixtureKeepsTheLinks();

    void oneBindingPerCameraIdIsKept();
    void bindingsThatCannotBeKeptAreRefused_data();
    void bindingsThatCannotBeKeptAreRefused();
    void aNewStoreStartsWithTheFixturesBindings_data();
    void aNewStoreStartsWithTheFixturesBindings();
    void bindingsComeBackFromTheStore();
    void aMalformedStoreIsSetAsideAndReported_data();
    void aMalformedStoreIsSetAsideAndReported();
    void aFailedSaveChangesNothing();
};

void tst_UserData::builtInDoorsHaveTheirCameras()
{
    UserDataManager manager;
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("5000000006$1$0$1")),
             QString()); // none before loading
    QVERIFY(manager.LoadDefaultFixture());
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("5000000006$1$0$1")),
             QStringLiteral("5000000001$1$0$1"));
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("5000000006$1$0$3")), QString());
    manager.SetDoorLink(QStringLiteral("5000000006$1$0$1"), QString());
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("5000000006$1$0$1")), QString());
}

void tst_UserData::fixtureLinks_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem"); // empty: loads
    QTest::addColumn<QString>("camera");  // of door "7$1$0$1" once loaded
    QTest::newRow("one link") << QByteArray(
        R"({"doorLinks": [{"door": "7$1$0$1", "camera": "8$1$0$2"}]})")
                              << ""
                              << "8$1$0$2";
    QTest::newRow("no doorLinks key: no links") << QByteArray(R"({"devices": []})") << ""
                                                << "";
    QTest::newRow("not an array") << QByteArray(R"({"doorLinks": {}})") << "must be an array"
                                  << "";
    QTest::newRow("camera missing")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1"}]})") << "doorLinks[0]"
        << "";
    QTest::newRow("door linked twice")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1", "camera": "8$1$0$1"},
                                        {"door": "7$1$0$1", "camera": "8$1$0$2"}]})")
        << "linked twice"
        << "";
    QTest::newRow("id of 64 bytes")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1", "camera": ")") + QByteArray(64, '9')
               + QByteArray(R"("}]})")
        << "1 to 63 bytes"
        << "";
    QTest::newRow("not JSON") << QByteArray("doorLinks") << "fixture.json"
                              << "";
}

void tst_UserData::fixtureLinks()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    QFETCH(QString, camera);
    UserDataManager manager;
    QString error;
    QCOMPARE(manager.LoadFixtureJson(json, QStringLiteral("fixture.json"), &error),
             problem.isEmpty());
    if (!problem.isEmpty()) {
        QVERIFY2(error.startsWith("fixture.json: ") && error.contains(problem), qPrintable(error));
        return;
    }
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("7$1$0$1")), camera);
}

void tst_UserData::aRefusedFixtureKeepsTheLinks()
{
    UserDataManager manager;
    QVERIFY(manager.LoadDefaultFixture());
    QVERIFY(!manager.LoadFixtureJson(R"({"doorLinks": 3})", QStringLiteral("bad")));
    QCOMPARE(manager.GetUidByDoorid(QStringLiteral("5000000006$1$0$2")),
             QStringLiteral("5000000001$1$0$2"));
}

void tst_UserData::oneBindingPerCameraIdIsKept()
{
    UserDataManager manager;
    QVERIFY(manager.AddVarnelWndInfo({QStringLiteral("7$1$0$1"), 5, 2}));
    QVERIFY(manager.AddVarnelWndInfo({QStringLiteral("8$1$0$0"), 6, 2}));
    QVERIFY(manager.AddVarnelWndInfo({QStringLiteral("7$1$0$1"), 5, 3})); // a stream type change
    QCOMPARE(bindingsOf(manager), QStringList({"7$1$0$1@5/3", "8$1$0$0@6/2"}));

    tagVarnelWndInfo info;
    QVERIFY(manager.GetVarnelWndInfoForWndIdx(6, info));
    QCOMPARE(info.cameraId, QStringLiteral("8$1$0$0"));
    QVERIFY(manager.GetVarnelWndInfoForCameraId(QStringLiteral("7$1$0$1"), info));
    QCOMPARE(info.wndIndex, 5);
    QVERIFY(!manager.ExcistVarnelWndInfo(QStringLiteral("7$1$0$2")));

    QVERIFY(manager.DeleteVarnelWndInfo(6));
    QVERIFY(!manager.DeleteVarnelWndInfo(6));
    QVERIFY(manager.DeleteVarnelWndInfo(QStringLiteral("7$1$0$1")));
    QVERIFY(bindingsOf(manager).isEmpty());
}

void tst_UserData::bindingsThatCannotBeKeptAreRefused_data()
{
    QTest::addColumn<QString>("cameraId");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("streamType");
    QTest::newRow("no window selected") << "7$1$0$1" << -1 << 2;
    QTest::newRow("window 64") << "7$1$0$1" << 64 << 2;
    QTest::newRow("stream type 4") << "7$1$0$1" << 0 << 4;
    QTest::newRow("empty camera id") << "" << 0 << 2;
    QTest::newRow("id of 64 bytes") << QString(64, '7') << 0 << 2;
}

void tst_UserData::bindingsThatCannotBeKeptAreRefused()
{
    QFETCH(QString, cameraId);
    QFETCH(int, wnd);
    QFETCH(int, streamType);
    UserDataManager manager;
    QVERIFY(!manager.AddVarnelWndInfo({cameraId, wnd, streamType}));
    QVERIFY(bindingsOf(manager).isEmpty());
}

void tst_UserData::aNewStoreStartsWithTheFixturesBindings_data()
{
    QTest::addColumn<QByteArray>("fixture"); // empty: the built-in one
    QTest::addColumn<QStringList>("bindings");
    QTest::newRow("built-in: the gate NVR's four channels")
        << QByteArray()
        << QStringList({"5000000001$1$0$1@0/2", "5000000001$1$0$2@1/2", "5000000001$1$0$3@2/2",
                        "5000000001$1$0$4@3/2"});
    QTest::newRow("first four cameras: a one-channel camera as the whole device")
        << QByteArray(R"({"devices": [
               {"id": 9, "type": 20, "channels": [{"id": 91, "number": 1},
                                                  {"id": 92, "number": 1, "unitType": 2}]},
               {"id": 12, "type": 12, "channels": [{"id": 121, "number": 1, "unitType": 6}]},
               {"id": 3, "type": 3, "channels": [{"id": 31, "number": 1}, {"id": 32, "number": 2},
                                                 {"id": 33, "number": 3}]}]})")
        << QStringList({"9$1$0$0@0/2", "12$1$0$1@1/2", "3$1$0$1@2/2", "3$1$0$2@3/2"});
    QTest::newRow("the fixture's own bindings")
        << QByteArray(R"({"devices": [{"id": 9, "type": 20}],
                          "bindings": [{"cameraId": "9$1$0$0", "wndIndex": 8, "streamType": 1},
                                       {"cameraId": "5$1$0$2", "wndIndex": 0}]})")
        << QStringList({"9$1$0$0@8/1", "5$1$0$2@0/2"});
    QTest::newRow("no bindings asked for") << QByteArray(R"({"bindings": []})") << QStringList();
}

void tst_UserData::aNewStoreStartsWithTheFixturesBindings()
{
    QFETCH(QByteArray, fixture);
    QFETCH(QStringList, bindings);
    QTemporaryDir folder;
    UserDataManager manager;
    QVERIFY(fixture.isEmpty() ? manager.LoadDefaultFixture()
                              : manager.LoadFixtureJson(fixture, QStringLiteral("fixture")));
    QCOMPARE(bindingsOf(manager), bindings); // in memory before a store is opened
    const QString store = folder.filePath(kStoreName);
    QVERIFY(manager.OpenStore(store));
    QCOMPARE(bindingsOf(manager), bindings);
    QVERIFY(QFile::exists(store));
}

void tst_UserData::bindingsComeBackFromTheStore()
{
    QTemporaryDir folder;
    const QString store = folder.filePath(kStoreName);
    {
        UserDataManager run;
        QVERIFY(run.LoadDefaultFixture());
        QVERIFY(run.OpenStore(store));
        QVERIFY(run.DeleteVarnelWndInfo(1));
        QVERIFY(run.AddVarnelWndInfo({QStringLiteral("5000000003$1$0$0"), 9, 1}));
    }
    UserDataManager nextRun;
    QVERIFY(nextRun.LoadDefaultFixture());
    QVERIFY(nextRun.OpenStore(store));
    QCOMPARE(bindingsOf(nextRun), QStringList({"5000000001$1$0$1@0/2", "5000000001$1$0$3@2/2",
                                               "5000000001$1$0$4@3/2", "5000000003$1$0$0@9/1"}));
    // Nothing is left behind but the store itself.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({kStoreName}));
}

void tst_UserData::aMalformedStoreIsSetAsideAndReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::newRow("cut short") << QByteArray(R"({"bindings": [{"cameraId": "7$1)") << "malformed";
    QTest::newRow("not an object") << QByteArray("[]") << "JSON object";
    QTest::newRow("window out of range")
        << QByteArray(R"({"bindings": [{"cameraId": "7$1$0$1", "wndIndex": 70}]})")
        << "bindings[0]";
    QTest::newRow("no bindings array") << QByteArray(R"({"version": 1})") << "must be an array";
}

void tst_UserData::aMalformedStoreIsSetAsideAndReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString store = folder.filePath(kStoreName);
    writeFile(store, content);
    UserDataManager manager;
    QVERIFY(manager.LoadDefaultFixture());
    QString error;
    QVERIFY(!manager.OpenStore(store, &error));
    QVERIFY2(error.startsWith(store) && error.contains(problem), qPrintable(error));

    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("bindings.json.bad-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(error.contains(aside.first()), qPrintable(error));
    QCOMPARE(readFile(folder.filePath(aside.first())), content);
    QCOMPARE(bindingsOf(manager).size(), 4); // started anew, and saved
    UserDataManager nextRun;
    QVERIFY(nextRun.OpenStore(store));
    QCOMPARE(bindingsOf(nextRun).size(), 4);
}

void tst_UserData::aFailedSaveChangesNothing()
{
    QTemporaryDir folder;
    const QString store = folder.filePath(kStoreName);
    UserDataManager manager;
    QVERIFY(manager.LoadDefaultFixture());
    QVERIFY(manager.OpenStore(store));
    const QByteArray saved = readFile(store);
    const QStringList before = bindingsOf(manager);

    manager.FailNextSaves(3);
    QVERIFY(!manager.AddVarnelWndInfo({QStringLiteral("9$1$0$0"), 9, 2}));
    QVERIFY(!manager.DeleteVarnelWndInfo(0));
    QVERIFY(!manager.DeleteVarnelWndInfo(QStringLiteral("5000000001$1$0$2")));
    QCOMPARE(bindingsOf(manager), before);
    QCOMPARE(readFile(store), saved);
    QVERIFY(manager.AddVarnelWndInfo({QStringLiteral("9$1$0$0"), 9, 2}));
    QVERIFY(readFile(store).contains("9$1$0$0"));
}

QTEST_GUILESS_MAIN(tst_UserData)
#include "tst_userdata.moc"
