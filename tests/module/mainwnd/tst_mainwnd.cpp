// The main window's frame: its form, and the style sheet it takes from the client's skin folder.
#include <QAlarmEventMainWnd.h>

#include <TqSkinStandin.h>
#include <UICommonModule/CommonFun.h>

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using VarnelUI::QAlarmEventMainWnd;

class tst_MainWnd : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void formPlacesEachPart_data();
    void formPlacesEachPart();
    void formKeepsTheAreasInOrderAndSize();
    void skinPathFollowsTheSkinVersion_data();
    void skinPathFollowsTheSkinVersion();
    void styleSheetAppliedOnlyWhenItLoads_data();
    void styleSheetAppliedOnlyWhenItLoads();

private:
    QString m_startFolder = QDir::currentPath();
};

void tst_MainWnd::cleanup()
{
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
    QDir::setCurrent(m_startFolder);
}

void tst_MainWnd::formPlacesEachPart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::newRow("main") << "wgtMain"
                          << "QAlarmEventMainWnd";
    QTest::newRow("statistics strip") << "wgtAlarmStatistic"
                                      << "wgtMain";
    QTest::newRow("view") << "wgtView"
                          << "wgtMain";
    QTest::newRow("live-view frame") << "wgtRealPlay"
                                     << "wgtView";
    QTest::newRow("live-view area") << "RealPlayWin"
                                    << "wgtRealPlay";
    QTest::newRow("bar") << "wgtBar"
                         << "wgtView";
    QTest::newRow("shrink box") << "chkShrinkBar"
                                << "wgtBar";
    QTest::newRow("alarm list") << "wgtAlarmList"
                                << "wgtView";
}

void tst_MainWnd::formPlacesEachPart()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QAlarmEventMainWnd window;
    QCOMPARE(window.objectName(), QString("QAlarmEventMainWnd"));
    // The live-view area's own play control is a "RealPlayWin" too, one level further down.
    QList<QWidget *> found = window.findChildren<QWidget *>(name);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](QWidget *w) {
                                   return w->parentWidget()->objectName() == "wgtRealPlayWindow";
                               }),
                found.end());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->parentWidget()->objectName(), parent);
}

void tst_MainWnd::formKeepsTheAreasInOrderAndSize()
{
    QAlarmEventMainWnd window;
    // The form's size; once shown the window grows to what its areas need at least.
    QCOMPARE(window.size(), QSize(997, 841));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *realPlay = window.findChild<QWidget *>("wgtRealPlay");
    auto *bar = window.findChild<QWidget *>("wgtBar");
    auto *list = window.findChild<QWidget *>("wgtAlarmList");
    auto *statistic = window.findChild<QWidget *>("wgtAlarmStatistic");
    auto *shrink = window.findChild<QCheckBox *>("chkShrinkBar");
    QVERIFY(realPlay && bar && list && statistic && shrink);

    QCOMPARE(window.height(), 841);
    QCOMPARE(statistic->height(), 200);
    QCOMPARE(realPlay->width(), 680);
    QCOMPARE(bar->width(), 16);
    QVERIFY(realPlay->geometry().right() < bar->geometry().left());
    QVERIFY(bar->geometry().right() < list->geometry().left());
    QVERIFY(statistic->geometry().bottom() < realPlay->mapTo(&window, QPoint(0, 0)).y());
    QVERIFY(shrink->text().isEmpty());
    QCOMPARE(shrink->focusPolicy(), Qt::NoFocus);
}

void tst_MainWnd::skinPathFollowsTheSkinVersion_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file") << "White"
                          << "QAlarmEventMainWnd.qss"
                          << "./Skin/White/VarnelUI/QAlarmEventMainWnd.qss";
    QTest::newRow("dark skin") << "Black"
                               << "x.png"
                               << "./Skin/Black/VarnelUI/x.png";
    QTest::newRow("folder only") << "Black" << QString() << "./Skin/Black/VarnelUI/";
    // The skin name becomes a folder: only a plain name is taken.
    QTest::newRow("placeholder in skin name") << "%2"
                                              << "a.qss"
                                              << QString();
}

void tst_MainWnd::skinPathFollowsTheSkinVersion()
{
    QFETCH(QString, skin);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    TqGUI::Standin::SetSkinVersion(skin);
    const QString path = file.isNull() ? UICommonMdl::CommonFun::GetSkinPath("VarnelUI")
                                       : UICommonMdl::CommonFun::GetSkinPath("VarnelUI", file);
    QCOMPARE(path, expected);
}

void tst_MainWnd::styleSheetAppliedOnlyWhenItLoads_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("present") << true << QByteArray("QWidget#wgtBar { background: #123456; }");
    QTest::newRow("present, UTF-8") << true << QByteArray("/* \xc3\xa9 */ QCheckBox { }");
    QTest::newRow("missing") << false << QByteArray();
}

void tst_MainWnd::styleSheetAppliedOnlyWhenItLoads()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QTemporaryDir client;
    QVERIFY(client.isValid());
    QVERIFY(QDir::setCurrent(client.path()));
    TqGUI::Standin::SetSkinVersion("Probe");
    if (present) {
        QVERIFY(QDir().mkpath("Skin/Probe/VarnelUI"));
        QFile sheet("Skin/Probe/VarnelUI/QAlarmEventMainWnd.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(content);
    }

    QString loaded = "unchanged";
    QCOMPARE(UICommonMdl::CommonFun::loadStyleSheet(
                 UICommonMdl::CommonFun::GetSkinPath("VarnelUI", "QAlarmEventMainWnd.qss"), loaded),
             present);
    QCOMPARE(loaded, present ? QString::fromUtf8(content) : QString("unchanged"));
    QAlarmEventMainWnd window;
    QCOMPARE(window.styleSheet(), present ? QString::fromUtf8(content) : QString());
}

QTEST_MAIN(tst_MainWnd)
#include "tst_mainwnd.moc"
