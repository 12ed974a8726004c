#include "tst_listpages.h"
#include "PagesFixture.h"

#include <alarmevents/AlarmEventManagerStandin.h>
#include <AlarmSource.h>
#include <CardEvents.h>
#include <PluginFixture.h>

#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/CustomItemViewWidget.h>

#include <QBuffer>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The event ids of the 18 cards of the page that starts at start, in a list of events
// count, count - 1, ..., 1.
QList<int> pageIds(int count, int start)
{
    QList<int> ids;
    for (int position = start; position < start + 18 && position < count; ++position)
        ids << count - position;
    return ids;
}

QList<int> descending(int from, int to)
{
    QList<int> ids;
    for (int id = from; id >= to; --id)
        ids << id;
    return ids;
}

QByteArray jpeg(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

int visibleCardsInScene(const SystemCommon::CustomItemViewWidget &view)
{
    int visible = 0;
    for (QGraphicsItem *item : view.scene()->items()) {
        if (!item->parentItem() && item->isVisible())
            ++visible;
    }
    return visible;
}

} // namespace

void tst_ListPages::pagingByScrolling_data()
{
    // Steps: "down"/"up" pull the scroll bar to the bottom/top; "fit" makes the view tall enough
    // for the whole page, so its range is a single value; "range1"/"range2" make it one or two
    // pixels short of that; "wheel"/"wheelup" turn the wheel once down/up.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pageStart");

    QTest::newRow("first page") << QStringList() << 0;
    QTest::newRow("down to the second page") << QStringList{"down"} << 18;
    QTest::newRow("down to the last page, which is full") << QStringList{"down", "down"} << 22;
    QTest::newRow("past the last page") << QStringList{"down", "down", "down"} << 22;
    QTest::newRow("up from the last page") << QStringList{"down", "down", "up"} << 4;
    QTest::newRow("up to the first page") << QStringList{"down", "down", "up", "up"} << 0;
    QTest::newRow("past the first page") << QStringList{"down", "down", "up", "up", "up"} << 0;
    QTest::newRow("page fits: a turn down goes to the next page")
        << QStringList{"fit", "wheel"} << 18;
    QTest::newRow("page fits: turn by turn to the last page")
        << QStringList{"fit", "wheel", "wheel", "wheel"} << 22;
    QTest::newRow("page fits: a turn up goes back")
        << QStringList{"fit", "wheel", "wheel", "wheelup"} << 4;
    QTest::newRow("page fits: the first page stays up") << QStringList{"fit", "wheelup"} << 0;
    QTest::newRow("growing to fit pages nothing") << QStringList{"down", "fit"} << 18;
    QTest::newRow("range of 2: one turn moves one page") << QStringList{"range2", "wheel"} << 18;
    QTest::newRow("range of 2: and one more") << QStringList{"range2", "wheel", "wheel"} << 22;
    QTest::newRow("range of 2: back up") << QStringList{"range2", "wheel", "wheelup"} << 0;
    QTest::newRow("range of 1: one turn moves one page") << QStringList{"range1", "wheel"} << 18;
    QTest::newRow("range of 1: back up") << QStringList{"range1", "wheel", "wheelup"} << 0;
}

void tst_ListPages::pagingByScrolling()
{
    QFETCH(QStringList, steps);
    QFETCH(int, pageStart);

    PagesFixture fixture;
    QVERIFY(fixture.Show());
    fixture.AddMany(40);
    fixture.Redraw();
    QScrollBar *bar = fixture.View().verticalScrollBar();
    QVERIFY(bar->maximum() > 4);
    // The list's height at which the view's range is the given one.
    const auto heightFor = [&](int range) {
        const int sceneHeight = int(fixture.View().sceneRect().height());
        return fixture.List().height() + sceneHeight - range - fixture.View().viewport()->height();
    };
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("fit") || step.startsWith(QLatin1String("range"))) {
            const int range = step == QLatin1String("fit") ? 0 : step.mid(5).toInt();
            fixture.List().resize(fixture.List().width(), heightFor(range));
            QTest::qWait(20);
            QCOMPARE(bar->maximum() - bar->minimum(), range);
        } else if (step.startsWith(QLatin1String("wheel"))) {
            fixture.Wheel(step == QLatin1String("wheel"));
        } else {
            const bool down = step == QLatin1String("down");
            const QList<int> before = fixture.CardIds();
            fixture.ScrollToEnd(down);
            // A turn that paged puts the bar just inside the new page, so that a further turn
            // past the same end pages again.
            if (fixture.CardIds() != before)
                QCOMPARE(bar->value(), down ? bar->minimum() + 2 : bar->maximum() - 2);
        }
    }
    QCOMPARE(fixture.CardIds(), pageIds(40, pageStart));
}

void tst_ListPages::shorterPageLeavesNoStaleCard()
{
    PagesFixture fixture;
    QVERIFY(fixture.Show());
    fixture.AddMany(20, 302);
    for (int id = 21; id <= 25; ++id)
        fixture.Add(id, 12, 1, 303);
    fixture.Redraw();
    QCOMPARE(fixture.CardIds().size(), 18);

    fixture.ClickTypes({"302"});
    QCOMPARE(fixture.CardIds(), descending(25, 21));
    QCOMPARE(visibleCardsInScene(fixture.View()), 5);
    QTest::qWait(20); // and once the dropped cards are deleted
    QCOMPARE(visibleCardsInScene(fixture.View()), 5);
}

void tst_ListPages::typeFilter_data()
{
    QTest::addColumn<QStringList>("clicks"); // items of the type box, by data; "-1" is "All"
    QTest::addColumn<QList<int>>("cards");

    QTest::newRow("every type checked at first") << QStringList() << descending(5, 1);
    QTest::newRow("nothing checked shows no card") << QStringList{"-1"} << QList<int>();
    QTest::newRow("All checked again shows every card")
        << QStringList{"-1", "-1"} << descending(5, 1);
    QTest::newRow("one type unchecked") << QStringList{"302"} << QList<int>{5, 4};
    QTest::newRow("only that type checked") << QStringList{"-1", "302"} << QList<int>{3, 2, 1};
}

void tst_ListPages::typeFilter()
{
    QFETCH(QStringList, clicks);

    PagesFixture fixture;
    QVERIFY(fixture.Show());
    for (int id = 1; id <= 5; ++id)
        fixture.Add(id, 12, 1, id <= 3 ? 302 : 303);
    fixture.Redraw();
    fixture.ClickTypes(clicks);
    QTEST(fixture.CardIds(), "cards");
}

void tst_ListPages::deviceFilter_data()
{
    QTest::addColumn<QStringList>("nodes"); // checked in the selector's tree, then "OK"
    QTest::addColumn<bool>("cancelAfter");  // then "Cancel"
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("boxText");

    // Events: 1 Gate channel 1, 2 Gate channel 2, 3 Gate itself (channel 0), 4 Platform
    // channel 1, 5 Platform itself.
    const QList<int> every = descending(5, 1);
    QTest::newRow("a channel") << QStringList{"3:3"} << false << QList<int>{1} << "Gate:Entry";
    QTest::newRow("a device with its channels")
        << QStringList{"2:12"} << false << QList<int>{3, 2, 1} << "";
    QTest::newRow("a device of type 12 is not channel 0")
        << QStringList{"2:77"} << false << QList<int>{4} << "";
    QTest::newRow("OK with nothing checked passes every device")
        << QStringList() << false << every << "Device";
    QTest::newRow("Cancel empties the selection")
        << QStringList{"3:3"} << true << every << "Device";
}

void tst_ListPages::deviceFilter()
{
    QFETCH(QStringList, nodes);
    QFETCH(bool, cancelAfter);
    QFETCH(QString, boxText);

    PagesFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Add(1, 12, 1);
    fixture.Add(2, 12, 2);
    fixture.Add(3, 12, 0);
    fixture.Add(4, 77, 1);
    fixture.Add(5, 77, 0);
    fixture.Redraw();
    QCOMPARE(fixture.CardIds(), descending(5, 1));

    fixture.ChooseDevices(nodes);
    if (cancelAfter)
        fixture.ChooseDevices(QStringList(), "btnCancel");
    QTEST(fixture.CardIds(), "cards");
    auto *box = fixture.List().findChild<QComboBox *>(QStringLiteral("cmbDevice"));
    QVERIFY(box);
    if (!boxText.isEmpty())
        QCOMPARE(box->currentText(), boxText);
}

void tst_ListPages::allBoxAndToggles_data()
{
    // Steps: "all" clicks the "All" box, "cardN" the select toggle of card N, "cards" every
    // toggle of the page, "down" pages down, "cancel" presses the batch bar's "Cancel".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("boxState");
    QTest::addColumn<QList<int>>("marked");

    // 20 events: the first page shows 20 to 3, the last one 18 to 1.
    const QList<int> every = descending(20, 1);
    QList<int> allBut20 = every;
    allBut20.removeOne(20);
    QList<int> allBut18 = every;
    allBut18.removeOne(18);
    QTest::newRow("All marks every event, on other pages too")
        << QStringList{"all"} << int(Qt::Checked) << every;
    QTest::newRow("All again clears every mark")
        << QStringList{"all", "all"} << int(Qt::Unchecked) << QList<int>();
    QTest::newRow("a card unchecked after All")
        << QStringList{"all", "card0"} << int(Qt::PartiallyChecked) << allBut20;
    QTest::newRow("All after a partial box marks everything")
        << QStringList{"all", "card0", "all"} << int(Qt::Checked) << every;
    QTest::newRow("once partial, All still goes from unchecked to checked")
        << QStringList{"all", "card0", "all", "all", "all"} << int(Qt::Checked) << every;
    QTest::newRow("toggles mark their own events")
        << QStringList{"card0", "card1"} << int(Qt::PartiallyChecked) << QList<int>{20, 19};
    QTest::newRow("the last toggle off clears the box")
        << QStringList{"card0", "card0"} << int(Qt::Unchecked) << QList<int>();
    QTest::newRow("every toggle of the page checks All")
        << QStringList{"cards"} << int(Qt::Checked) << every;
    QTest::newRow("a card unchecked on another page")
        << QStringList{"all", "down", "card0"} << int(Qt::PartiallyChecked) << allBut18;
    QTest::newRow("Cancel clears the box, the toggles and the marks")
        << QStringList{"card0", "cancel"} << int(Qt::Unchecked) << QList<int>();
}

void tst_ListPages::allBoxAndToggles()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, marked);

    // Tall enough to show the whole page, but for the step that pages.
    const bool pages = steps.contains(QStringLiteral("down"));
    PagesFixture fixture(pages ? QSize(700, 414) : QSize(1040, 1330));
    QVERIFY(fixture.Show());
    fixture.AddMany(20);
    fixture.Redraw();
    fixture.PressBatchHandle();
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("all")) {
            fixture.ClickAll();
        } else if (step == QLatin1String("down")) {
            fixture.ScrollToEnd(true);
            QCOMPARE(fixture.CardIds(), descending(18, 1));
        } else if (step == QLatin1String("cancel")) {
            fixture.PressBatchCancel();
        } else if (step == QLatin1String("cards")) {
            for (int card = 0; card < 18; ++card)
                fixture.ClickToggle(card);
        } else {
            fixture.ClickToggle(step.mid(4).toInt());
        }
    }
    QTEST(int(fixture.AllState()), "boxState");
    QCOMPARE(fixture.CheckedIds(), marked);
    // The toggles on show agree with the marks.
    const QList<int> selected = VarnelTest::CardEventIds(fixture.View(),
                                                         fixture.View().GetAllSelectItems());
    QList<int> markedOnShow;
    for (int id : fixture.CardIds()) {
        if (marked.contains(id))
            markedOnShow << id;
    }
    QCOMPARE(selected, markedOnShow);
}

void tst_ListPages::togglesOfIdZeroCardsMarkTheirOwnRecords()
{
    // Events the host database could not store all come with event id 0.
    PagesFixture fixture;
    QVERIFY(fixture.Show());
    for (int i = 0; i < 3; ++i)
        fixture.Add(0, 12, 1);
    fixture.Redraw();
    fixture.PressBatchHandle();
    fixture.ClickToggle(1);
    fixture.ClickToggle(2);
    fixture.ClickToggle(2);

    QList<bool> marks;
    for (const AlarmEventHandleInfo_t &info : fixture.List().GetAlarmList())
        marks << info.bChecked;
    QCOMPARE(marks, (QList<bool>{false, true, false}));
    QCOMPARE(fixture.AllState(), Qt::PartiallyChecked);
}

void tst_ListPages::latePictureReachesCardOnShow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("late.jpg"));
    PagesFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Add(1, 12, 1, 302, path);
    fixture.Redraw();
    QGraphicsItem *card = fixture.Cards().value(0);
    QVERIFY(card);
    std::vector<QPixmap> pictures;
    QVERIFY(fixture.View().GetPicPixmap(card, pictures));
    const QSize defaultSize = pictures.at(0).size();

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpeg(QSize(640, 360)));
    file.close();
    // The card on show takes the snapshot as soon as it is decoded, before the next page is
    // drawn; a card that the refresh replaced is not found any more.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.View().GetPicPixmap(card, pictures)
                                 && pictures.at(0).size() == QSize(112, 63),
                             2500);
    QVERIFY(defaultSize != QSize(112, 63));
    QVariant data;
    QVERIFY(fixture.View().GetVariantItem(card, data));
    QVERIFY(data.value<AlarmEventHandleInfo_t>().bPicLoaded);
}

void tst_ListPages::cardsPerRowFollowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");

    QTest::newRow("1040: two to a row, gaps of 13") << 1040 << QPoint(13, 10) << QPoint(526, 10);
    QTest::newRow("1600: three to a row, gaps of 25") << 1600 << QPoint(25, 10) << QPoint(550, 10);
    // The side gaps of 100 centre the card; its rows still stand only the row spacing apart.
    QTest::newRow("700: one to a row") << 700 << QPoint(100, 10) << QPoint(100, 140);
    QTest::newRow("400: one to a row, margins of 10") << 400 << QPoint(10, 10) << QPoint(10, 140);
}

void tst_ListPages::cardsPerRowFollowWidth()
{
    QFETCH(int, width);

    PagesFixture fixture(QSize(width, 600));
    QVERIFY(fixture.Show());
    fixture.AddMany(3);
    fixture.Redraw();
    const QList<QGraphicsItem *> cards = fixture.Cards();
    QCOMPARE(cards.size(), 3);
    QTEST(cards.at(0)->pos().toPoint(), "first");
    QTEST(cards.at(1)->pos().toPoint(), "second");
}

void tst_ListPages::settingsButtonWhileLiveViewCollapsed()
{
    PagesFixture fixture;
    QVERIFY(fixture.Show());
    auto *button = fixture.List().findChild<QPushButton *>(QStringLiteral("btnSetting"));
    auto *popup = fixture.List().findChild<QWidget *>(QStringLiteral("VarnelConfig"));
    QVERIFY(button && popup);
    QVERIFY(!button->isVisible());

    fixture.List().SetShrink(true);
    QVERIFY(button->isVisible());
    button->click();
    QVERIFY(popup->isVisible());
    const QRect list = fixture.List().rect();
    QCOMPARE(popup->pos(), fixture.List().mapToGlobal(QPoint(list.right() - 175, list.top() + 40)));
    button->click();
    QVERIFY(!popup->isVisible());

    button->click();
    fixture.List().SetShrink(false);
    QVERIFY(!button->isVisible());
    QVERIFY(!popup->isVisible());
}

void tst_ListPages::hostAlarmsAppearAsCardsInTheTab()
{
    QTemporaryDir snapshots;
    VarnelTest::PluginFixture kit;
    QWidget *tab = kit.BuildTab();
    QVERIFY2(tab, qPrintable(kit.Driver().errorString()));
    tab->resize(1600, 900);
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab));
    auto *view = tab->findChild<SystemCommon::CustomItemViewWidget *>(
        QStringLiteral("wgtAlarmEventView"));
    QVERIFY(view);
    QCOMPARE(view->GetGraphicsItems().size(), 0);

    // Occurrences only, of a type that the list shows whatever the host's marks say: no
    // disappearance follows within the test.
    VarnelHost::AlarmSourceTiming timing;
    timing.disappearMinMs = timing.disappearMaxMs = 600000;
    VarnelHost::AlarmSource source(kit.Services().Modules(), snapshots.path(), timing);
    const QVector<int> types = source.AlarmTypes();
    const auto shown = std::find_if(types.cbegin(), types.cend(), [](int type) {
        return type != 104 && !AlarmSchemeCommon::IsTypeBelongACSModule(type);
    });
    QVERIFY(shown != types.cend());
    for (int i = 0; i < 5; ++i)
        QVERIFY(source.RaiseOne(*shown));
    // Once the host has stored the events and handed them to its listeners, the list, which
    // redraws once a second, shows them within two ticks.
    kit.Services().Modules().AlarmEvents().Flush();
    QTRY_COMPARE_WITH_TIMEOUT(view->GetGraphicsItems().size(), 5, 2200);

    const QImage screenshot = tab->grab().toImage();
    const QString shot = QDir::temp().filePath(QStringLiteral("tst_listpages-tab.png"));
    QVERIFY(screenshot.save(shot));
    qInfo("the tab with its cards: %s", qPrintable(shot));
    // Every card shows in the light skin's card colour where it lies in the tab.
    for (QGraphicsItem *card : view->GetGraphicsItems()) {
        const QPoint inView = view->mapFromScene(card->scenePos() + QPointF(250, 4));
        if (!view->viewport()->rect().contains(inView))
            continue;
        const QPoint inTab = view->viewport()->mapTo(tab, inView);
        QCOMPARE(screenshot.pixelColor(inTab), QColor(255, 255, 255));
    }
}
