// The main window's frame: its form, the live-view area's width rule and the shrink box, the
// pop-up it opens and resets at the change of day, and the style sheet it takes from the
// client's skin folder.
#include <AlarmListDetailDlg.h>
#include <ModuleFixture.h>
#include <ModuleTable.h>
#include <LogCapture.h>
#include <QAlarmEventListsView.h>
#include <QAlarmEventDataManage.h>
#include <QAlarmEventMainWnd.h>

#include <TqSkinStandin.h>
#include <UICommonModule/CFloatDialog.h>
#include <UICommonModule/CommonFun.h>

#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using VarnelUI::QAlarmEventMainWnd;

namespace {

// A fixed day, set as the clock's date where events are counted, so that "today" and "yesterday"
// do not depend on when the test runs.
const QDate kDay(2031, 3, 14);

// Channel ids are built from the device id and a two-digit channel number, as 701 for channel 1 of
// device 7 and 100501 for channel 1 of device 1005. The events in the tests name the device and
// the channel number.
const char kThreeDevices[] = R"({
  "devices": [
    { "id": 7, "name": "Lobby", "type": 1, "channels": [ { "id": 701, "number": 1, "name": "Door" } ] },
    { "id": 12, "name": "Gate", "type": 1, "channels": [ { "id": 1201, "number": 1, "name": "Entry" } ] },
    { "id": 1005, "name": "Yard", "type": 1, "channels": [ { "id": 100501, "number": 1, "name": "Fence" } ] } ],
  "alarmSchemes": []
})";

// The tab inside a frame of the host's, as the client shows it: a page of its tab widget may be
// narrower than what the areas ask for at least.
struct HostedTab
{
    HostedTab()
    {
        // The page is as large as the largest size in the width rows. The tab is made before
        // page.show(), so it becomes visible together with the page.
        page.resize(1920, 1080);
        tab = new QAlarmEventMainWnd(&page);
        page.show();
        // qFatal ends the whole run. A failed QVERIFY would return from the constructor only, and
        // the test would carry on with a page that is not on screen.
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("the host's page does not show");
    }

    QWidget page;
    QAlarmEventMainWnd *tab = nullptr; // owned by page
};

// Does not return null, so callers use the result unchecked. Some of them cast it to the concrete
// view class with static_cast, which is right only as long as the form keeps that class under that
// name.
QWidget *area(QAlarmEventMainWnd &window, const char *name)
{
    auto *area = window.findChild<QWidget *>(QLatin1String(name));
    if (!area)
        qFatal("the window has no %s", name);
    return area;
}

// Reads the rule and not the layout: a width counts as fixed when minimum and maximum agree. It
// therefore also answers for a hidden area or a window not yet shown. -1 means that no width is
// fixed and matches no expected value.
int fixedWidth(QAlarmEventMainWnd &window)
{
    QWidget *realPlay = area(window, "wgtRealPlay");
    return realPlay->minimumWidth() == realPlay->maximumWidth() ? realPlay->minimumWidth() : -1;
}

// Runs the window's pop-up as a ring click does; `during` runs once it is on screen and the
// pop-up is closed after it (unless `during` ended it some other way).
void runPopup(QAlarmEventMainWnd &window, int alarmType, const std::function<void()> &during = {})
{
    // `during` may delete the window, so after it has run the window is reached through this guard
    // alone, which turns null by itself.
    QPointer<QAlarmEventMainWnd> guard(&window);
    // The timer must be started before the pop-up is opened, since the call below returns only
    // when the pop-up has closed. With the window as its context, the timer does not fire once the
    // window is gone.
    QTimer::singleShot(200, &window, [guard, during] {
        if (during)
            during();
        if (!guard)
            return;
        if (auto *panel = guard->findChild<UICommonMdl::CFloatDialog *>())
            panel->reject();
    });
    QList<AlarmEventHandleInfo_t> page;
    // The slot is called by name, and the argument types must match its signature down to the
    // reference on the list. If they do not, invokeMethod returns false and the check fails.
    QVERIFY(QMetaObject::invokeMethod(&window, "OnAlarmShow", Q_ARG(int, alarmType),
                                      Q_ARG(QList<AlarmEventHandleInfo_t> &, page), Q_ARG(int, 0)));
}

} // namespace

class tst_MainWnd : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void formPlacesEachPart_data();
    void formPlacesEachPart();
    void formKeepsTheAreasInOrderAndSize();
    void widthRuleFollowsTheWindow_data();
    void widthRuleFollowsTheWindow();
    void shrinkHidesTheLiveViewAndKeepsItsWidth();
    void popupIsMadeOnceAndWiredOnce();
    void dayChangeBeforeAnyRingClickQueriesNothing();
    void dayChangeCountsTodayOnEveryDevice_data();
    void dayChangeCountsTodayOnEveryDevice();
    void windowClosedWhilePopupRunsCrashesNothing();
    void stripRefreshedWhilePopupRunsCrashesNothing();
    void occurringEventWaitsOnePassWhileStoppedOneDoesNot();
    void skinPathFollowsTheSkinVersion_data();
    void skinPathFollowsTheSkinVersion();
    void styleSheetAppliedOnlyWhenItLoads_data();
    void styleSheetAppliedOnlyWhenItLoads();

private:
    // Taken when the test object is made, before any test has changed the working folder.
    QString m_startFolder = QDir::currentPath();
};

void tst_MainWnd::cleanup()
{
    // The skin version and the working folder belong to the process. Left as a test set them, they
    // would change the relative skin path, and with it the style sheet, of each window made later.
    TqGUI::Standin::SetSkinVersion(QStringLiteral("White"));
    QDir::setCurrent(m_startFolder);
}

// Each row names a part and its direct parent. Together they give the tree of the form: wgtMain
// holds the statistics strip and wgtView, and wgtView holds the live view, the bar and the alarm
// list side by side.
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
    // Widgets below wgtRealPlayWindow are taken out first, so that the count of 1 also fails a
    // form that uses a name twice.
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
    // How wide the window has grown is not known beforehand, so the expected width follows the
    // rule: 540 up to a window width of 1100, 680 above it.
    QCOMPARE(realPlay->width(), window.width() <= 1100 ? 540 : 680);
    QCOMPARE(bar->width(), 16);
    // These three share one parent, so their x positions can be compared directly. The live view
    // lies one level deeper than the strip, which is why its top edge is mapped to the window
    // further down.
    QVERIFY(realPlay->geometry().right() < bar->geometry().left());
    QVERIFY(bar->geometry().right() < list->geometry().left());
    QVERIFY(statistic->geometry().bottom() < realPlay->mapTo(&window, QPoint(0, 0)).y());
    QVERIFY(shrink->text().isEmpty());
    QCOMPARE(shrink->focusPolicy(), Qt::NoFocus);
}

// The rows stand on both sides of each limit. Up to a width of 1100 the live view gets 540. From
// 1280 by 800 on it gets the window's width less 640, so 1280 gives 640 and 1920 gives 1280. In
// between, or when the height falls short as with 1280 by 799, it gets 680.
void tst_MainWnd::widthRuleFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("liveView");
    QTest::newRow("narrow") << QSize(1100, 900) << 540;
    QTest::newRow("just wider than narrow") << QSize(1101, 900) << 680;
    QTest::newRow("just short of the full rule") << QSize(1279, 900) << 680;
    QTest::newRow("full rule at its corner") << QSize(1280, 800) << 640;
    QTest::newRow("one row too low") << QSize(1280, 799) << 680;
    QTest::newRow("full HD") << QSize(1920, 1080) << 1280;
}

void tst_MainWnd::widthRuleFollowsTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(int, liveView);
    VarnelTest::ModuleFixture host;
    {
        QAlarmEventMainWnd fresh;
        // A window that has not been resized yet already has a fixed width, the middle value of
        // 680.
        QCOMPARE(fixedWidth(fresh), 680); // before the first resize
    }
    HostedTab hosted;
    QAlarmEventMainWnd &tab = *hosted.tab;
    tab.resize(window);
    // Makes sure that the tab really took the size. Had a minimum size widened it, the row would
    // test another window width than it names.
    QCOMPARE(tab.size(), window);
    // The limits are set during the resize itself and can be read at once. The laid-out width
    // follows when the layout has run, so the next check waits for it.
    QCOMPARE(fixedWidth(tab), liveView);
    QTRY_COMPARE(area(tab, "wgtRealPlay")->width(), liveView);
    QCOMPARE(area(tab, "wgtBar")->width(), 16);
}

void tst_MainWnd::shrinkHidesTheLiveViewAndKeepsItsWidth()
{
    VarnelTest::ModuleFixture host;
    HostedTab hosted;
    QAlarmEventMainWnd &tab = *hosted.tab;
    // Starts in the narrow range, where the width is 540. That value differs from the one for the
    // later size, so it shows whether the rule ran while the area was hidden.
    tab.resize(1100, 900);
    QWidget *realPlay = area(tab, "wgtRealPlay");
    auto *shrink = tab.findChild<QCheckBox *>("chkShrinkBar");
    auto *settings = area(tab, "wgtAlarmList")->findChild<QPushButton *>("btnSetting");
    QVERIFY(shrink && settings);
    QVERIFY(!settings->isVisible());

    QTest::mouseClick(shrink, Qt::LeftButton);
    QVERIFY(shrink->isChecked());
    QVERIFY(!realPlay->isVisible());
    QVERIFY(settings->isVisible());
    tab.resize(1920, 1080);
    QCOMPARE(fixedWidth(tab), 540); // hidden: resizing leaves it alone
    // The list takes the whole row beside the bar.
    QTRY_VERIFY(area(tab, "wgtAlarmList")->width() > 1800);

    QTest::mouseClick(shrink, Qt::LeftButton);
    QVERIFY(!shrink->isChecked());
    QVERIFY(realPlay->isVisible());
    QVERIFY(!settings->isVisible());
    // Showing the area again applies the rule to the present size: 1920 less 640 gives 1280, with
    // no further resize.
    QCOMPARE(fixedWidth(tab), 1280);
    QTRY_COMPARE(realPlay->width(), 1280);
}

// The pop-up is opened twice with different alarm types. Closing it just hides it, so it remains a
// child of the window and the second opening has to reuse it.
void tst_MainWnd::popupIsMadeOnceAndWiredOnce()
{
    VarnelTest::ModuleFixture host;
    QAlarmEventMainWnd tab;
    tab.resize(1200, 900);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *list = static_cast<VarnelUI::QAlarmEventListsView *>(area(tab, "wgtAlarmList"));
    runPopup(tab, 302);
    runPopup(tab, -1);
    const QList<VarnelUI::AlarmListDetailDlg *> popups
        = tab.findChildren<VarnelUI::AlarmListDetailDlg *>();
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups.first()->parentWidget(), area(tab, "wgtMain"));

    // Each way is wired exactly once: the first disconnect finds the connection, the second none.
    VarnelUI::AlarmListDetailDlg *popup = popups.first();
    for (int round : {0, 1}) {
        QCOMPARE(QObject::disconnect(popup, &VarnelUI::AlarmListDetailDlg::SignalAlarmStatusChanged,
                                     list, &VarnelUI::QAlarmEventListsView::OnAlarmStatusChanged),
                 round == 0);
        QCOMPARE(QObject::disconnect(list, &VarnelUI::QAlarmEventListsView::SignalUpdateAlarmInfo,
                                     popup, &VarnelUI::AlarmListDetailDlg::OnUpdateAlarmInfo),
                 round == 0);
    }
}

void tst_MainWnd::dayChangeBeforeAnyRingClickQueriesNothing()
{
    VarnelTest::ModuleFixture host;
    // The capture starts before the window is made, so a line written at any point from then on
    // would be found.
    VarnelTest::LogCapture log;
    QAlarmEventMainWnd tab;
    emit static_cast<VarnelUI::QAlarmEventListsView *>(area(tab, "wgtAlarmList"))->SignalClearDate();
    // Gives a queued delivery the chance to arrive; otherwise the checks below could pass only
    // because the signal had not been handled yet.
    QCoreApplication::processEvents();
    QVERIFY(tab.findChildren<VarnelUI::AlarmListDetailDlg *>().isEmpty());
    for (const QString &line : log.Lines(""))
        QVERIFY2(!line.contains("OnClearDate"), qPrintable(line));
}

void tst_MainWnd::dayChangeCountsTodayOnEveryDevice_data()
{
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<bool>("deviceManager");
    QTest::addColumn<int>("count");
    // Unhandled today: one on each of 7, 12 and 1005 and one on 99, a device the host no
    // longer has; besides them one of 7 handled and one of 12 yesterday, which never count.
    QTest::newRow("devices 7, 12, 1005") << QByteArray(kThreeDevices) << true << 3;
    // Without a list of devices nothing narrows the count, so the event of device 99 is counted
    // too: 3 + 1 = 4. The row without a device manager ends the same way.
    QTest::newRow("no devices") << QByteArray(R"({ "devices": [], "alarmSchemes": [] })") << true
                                << 4;
    QTest::newRow("no device manager") << QByteArray(kThreeDevices) << false << 4;
}

void tst_MainWnd::dayChangeCountsTodayOnEveryDevice()
{
    QFETCH(QByteArray, fixture);
    QFETCH(bool, deviceManager);
    QFETCH(int, count);
    VarnelTest::ModuleFixture host(fixture);
    // The clock stands at noon, yet the event at 23:00 counts as well: the count covers the whole
    // day and not just the hours up to now.
    VarnelTest::ModuleFixture::FixClock(QDateTime(kDay, QTime(12, 0)));
    const auto at = [](const QDate &day, int hour) {
        return QDateTime(day, QTime(hour, 0)).toSecsSinceEpoch();
    };
    // The unhandled events lie at 0, 9, 10 and 23 o'clock, which covers both ends of the day. The
    // 2 at the end of the fifth marks it as handled, and the sixth is from the evening before. One
    // event has type 5, although the pop-up is opened with type 302: the change of day counts all
    // types.
    QVector<AlarmEventHandleInfo_t> events{
        VarnelTest::MakeAlarmEvent(7, 1, 302, at(kDay, 0)),
        VarnelTest::MakeAlarmEvent(12, 1, 302, at(kDay, 9)),
        VarnelTest::MakeAlarmEvent(1005, 1, 5, at(kDay, 23)),
        VarnelTest::MakeAlarmEvent(99, 1, 302, at(kDay, 10)),
        VarnelTest::MakeAlarmEvent(7, 1, 302, at(kDay, 11), 2),
        VarnelTest::MakeAlarmEvent(12, 1, 302, at(kDay.addDays(-1), 23)),
    };
    host.Store(events);
    if (!deviceManager)
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::DeviceManagerIndex, nullptr);

    QAlarmEventMainWnd tab;
    tab.resize(1200, 900);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The pop-up has to exist before the day changes, since without one OnClearDate has nothing to
    // update. runPopup closes it again, and the hidden panel is still found below.
    runPopup(tab, 302);
    // Started only now, so that lines written while the pop-up was open cannot meet the check.
    VarnelTest::LogCapture log;
    QVERIFY(QMetaObject::invokeMethod(&tab, "OnClearDate"));

    auto *panel = tab.findChild<UICommonMdl::CFloatDialog *>();
    QVERIFY(panel);
    QCOMPARE(panel->GetTitle(), QStringLiteral("Unhandled event (%1)").arg(count));
    QVERIFY(log.Lines("").contains(
        QStringLiteral("VarnelUI::QAlarmEventMainWnd::OnClearDate: ialarmNum[%1]").arg(count)));
}

void tst_MainWnd::windowClosedWhilePopupRunsCrashesNothing()
{
    VarnelTest::ModuleFixture host;
    // On the heap because the callback deletes it while the pop-up runs; the guard then shows that
    // the window is really gone. Nothing here may touch `tab` after runPopup.
    auto *tab = new QAlarmEventMainWnd;
    tab->resize(1200, 900);
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab));
    QPointer<QAlarmEventMainWnd> guard(tab);
    // The host closes the tab while the pop-up's modal loop runs.
    runPopup(*tab, -1, [tab] { delete tab; });
    QVERIFY(!guard);
}

void tst_MainWnd::stripRefreshedWhilePopupRunsCrashesNothing()
{
    VarnelTest::ModuleFixture host;
    QAlarmEventMainWnd tab;
    tab.resize(1920, 1080);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *list = static_cast<VarnelUI::QAlarmEventListsView *>(area(tab, "wgtAlarmList"));
    // Gives the strip counts for types 302 and 5, so that there are rings to click on.
    emit list->SignalAlarmNumberChanged({{302, {4, 1}}, {5, {2, 0}}}, false, false);
    auto *ring = area(tab, "wgtAlarmStatistic")->findChild<QWidget *>("wgtRingBar");
    QVERIFY(ring);
    bool refreshed = false;
    // Armed before the click, because the pop-up opened by the click holds up the code that
    // follows until this callback rejects it. The 300 ms leave time for the pop-up to appear.
    QTimer::singleShot(300, &tab, [&] {
        // New counts redraw the strip's rings, the clicked one among them.
        emit list->SignalAlarmNumberChanged({{303, {9, 0}}}, true, true);
        QCoreApplication::processEvents();
        refreshed = true;
        if (auto *panel = tab.findChild<UICommonMdl::CFloatDialog *>())
            panel->reject();
    });
    QTest::mouseClick(ring, Qt::LeftButton, Qt::NoModifier, QPoint(ring->width() / 2, 90));
    // The flag shows that the refresh really ran. Without it, a click that missed the ring could
    // pass unnoticed.
    QTRY_VERIFY(refreshed);
    QTRY_VERIFY(!tab.findChild<UICommonMdl::CFloatDialog *>()->isVisible());
}

void tst_MainWnd::occurringEventWaitsOnePassWhileStoppedOneDoesNot()
{
    VarnelTest::ModuleFixture host(kThreeDevices);
    QAlarmEventMainWnd tab;
    auto *list = static_cast<VarnelUI::QAlarmEventListsView *>(area(tab, "wgtAlarmList"));
    // Looks only at the window's direct children, so a feed that belongs to one of the nested
    // views is not taken by mistake.
    auto *feed = tab.findChild<VarnelUI::QAlarmEventDataManage *>(QString(),
                                                                  Qt::FindDirectChildrenOnly);
    QVERIFY(feed);
    const AlarmEvent_t occurring = VarnelTest::MakeAlarmEvent(7, 1, 302,
                                                              QDateTime::currentSecsSinceEpoch());
    emit feed->signalAlarmEventOccur(occurring);
    // Straight after the signal the list is still empty, because the event waits for the next pass
    // of the event loop. QTRY_COMPARE runs that loop, and the event arrives.
    QCOMPARE(list->GetAlarmList().size(), 0);
    QTRY_COMPARE(list->GetAlarmList().size(), 1);

    // From here on refreshing counts as stopped. The event that follows takes the other signal and
    // must be in the list as soon as emit returns, which makes two with the first.
    emit feed->SignalfreshStatusChanged(true);
    const AlarmEvent_t whileStopped = VarnelTest::MakeAlarmEvent(12, 1, 302,
                                                                 QDateTime::currentSecsSinceEpoch());
    emit feed->signalAlarmEventStopRefresh(whileStopped);
    QCOMPARE(list->GetAlarmList().size(), 2);
}

void tst_MainWnd::skinPathFollowsTheSkinVersion_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // The path starts at the working folder, not at the program's. The style sheet test below
    // depends on this.
    QTest::newRow("file") << "White"
                          << "QAlarmEventMainWnd.qss"
                          << "./Skin/White/VarnelUI/QAlarmEventMainWnd.qss";
    QTest::newRow("dark skin") << "Black"
                               << "x.png"
                               << "./Skin/Black/VarnelUI/x.png";
    // A null file name makes the test call GetSkinPath with the module name only; the result then
    // ends with a slash.
    QTest::newRow("folder only") << "Black" << QString() << "./Skin/Black/VarnelUI/";
    // The skin name becomes a folder: only a plain name is taken.
    QTest::newRow("placeholder in skin name") << "%2"
                                              << "a.qss" << QString();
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
    // The two escaped bytes are a single character in UTF-8. Read as Latin-1 they would become
    // two, and the comparison with fromUtf8 would fail.
    QTest::newRow("present, UTF-8") << true << QByteArray("/* \xc3\xa9 */ QCheckBox { }");
    QTest::newRow("missing") << false << QByteArray();
}

void tst_MainWnd::styleSheetAppliedOnlyWhenItLoads()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QTemporaryDir client;
    QVERIFY(client.isValid());
    // The skin path is relative, so the temporary folder becomes the client's folder just by being
    // the current one. cleanup() switches back.
    QVERIFY(QDir::setCurrent(client.path()));
    TqGUI::Standin::SetSkinVersion("Probe");
    if (present) {
        QVERIFY(QDir().mkpath("Skin/Probe/VarnelUI"));
        // The file is local to this block: it is closed, and its content written out, before the
        // sheet is loaded below.
        QFile sheet("Skin/Probe/VarnelUI/QAlarmEventMainWnd.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(content);
    }

    // The start value shows whether a failed load leaves the caller's string alone. An empty
    // string could not tell that apart from a load that cleared it.
    QString loaded = "unchanged";
    QCOMPARE(UICommonMdl::CommonFun::loadStyleSheet(
                 UICommonMdl::CommonFun::GetSkinPath("VarnelUI", "QAlarmEventMainWnd.qss"), loaded),
             present);
    QCOMPARE(loaded, present ? QString::fromUtf8(content) : QString("unchanged"));
    // Made only now, because the window takes its style sheet on construction, when the skin name
    // and the folder must already be set. If the file is missing, the window keeps an empty style
    // sheet.
    QAlarmEventMainWnd window;
    QCOMPARE(window.styleSheet(), present ? QString::fromUtf8(content) : QString());
}

// The test class is defined in this source file and not in a header, so the generated meta-object
// code has to be included after it.
QTEST_MAIN(tst_MainWnd)
#include "tst_mainwnd.moc"
