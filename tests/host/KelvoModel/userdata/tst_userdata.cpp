#include "userdata/UserDataManagerStandin.h"

#include <QtTest>

using KelvoModel::Standin::UserDataManager;

class tst_UserData : public QObject
{
    Q_OBJECT

private slots:
    void builtInDoorsHaveTheirCameras();
    void fixtureLinks_data();
    void fixtureLinks();
    void aRefusedFixtureKeepsTheLinks();
};

void tst_UserData::builtInDoorsHaveTheirCameras()
{
    UserDataManager manager;
    QCOMPARE(manager.GetUidByDoorid("5000000006$1$0$1"), std::string());   // none before loading
    QVERIFY(manager.LoadDefaultFixture());
    QCOMPARE(manager.GetUidByDoorid("5000000006$1$0$1"), std::string("5000000001$1$0$1"));
    QCOMPARE(manager.GetUidByDoorid("5000000006$1$0$3"), std::string());
    manager.SetDoorLink(QStringLiteral("5000000006$1$0$1"), QString());
    QCOMPARE(manager.GetUidByDoorid("5000000006$1$0$1"), std::string());
}

void tst_UserData::fixtureLinks_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");       // empty: loads
    QTest::addColumn<QString>("camera");        // of door "7$1$0$1" once loaded
    QTest::newRow("one link")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1", "camera": "8$1$0$2"}]})") << ""
        << "8$1$0$2";
    QTest::newRow("no doorLinks key: no links")
        << QByteArray(R"({"devices": []})") << "" << "";
    QTest::newRow("not an array") << QByteArray(R"({"doorLinks": {}})") << "must be an array" << "";
    QTest::newRow("camera missing")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1"}]})") << "doorLinks[0]" << "";
    QTest::newRow("door linked twice")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1", "camera": "8$1$0$1"},
                                        {"door": "7$1$0$1", "camera": "8$1$0$2"}]})")
        << "linked twice" << "";
    QTest::newRow("id of 64 bytes")
        << QByteArray(R"({"doorLinks": [{"door": "7$1$0$1", "camera": ")") + QByteArray(64, '9')
               + QByteArray(R"("}]})")
        << "1 to 63 bytes" << "";
    QTest::newRow("not JSON") << QByteArray("doorLinks") << "fixture.json" << "";
}

void tst_UserData::fixtureLinks()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    QFETCH(QString, camera);
    UserDataManager manager;
    QString error;
    QCOMPARE(manager.LoadFixtureJson(json, QStringLiteral("fixture.json"), &error), problem.isEmpty());
    if (!problem.isEmpty()) {
        QVERIFY2(error.startsWith("fixture.json: ") && error.contains(problem), qPrintable(error));
        return;
    }
    QCOMPARE(QString::fromStdString(manager.GetUidByDoorid("7$1$0$1")), camera);
}

void tst_UserData::aRefusedFixtureKeepsTheLinks()
{
    UserDataManager manager;
    QVERIFY(manager.LoadDefaultFixture());
    QVERIFY(!manager.LoadFixtureJson(R"({"doorLinks": 3})", QStringLiteral("bad")));
    QCOMPARE(manager.GetUidByDoorid("5000000006$1$0$2"), std::string("5000000001$1$0$2"));
}

QTEST_GUILESS_MAIN(tst_UserData)
#include "tst_userdata.moc"
