/*
 * Drives a SystemCommon::CustomItemViewWidget through CardViewFixture and checks where cards land,
 * which of them survive a new page, and what mouse and wheel input reports. Rows built in a _data
 * slot reach the slot of the same name through QFETCH, and a fresh fixture per row keeps scroll
 * position, selection and signals from leaking into the next. A page change runs as an optional
 * ResetScence, then ReLayout, then AddPage. Dropped cards lose their data at once but may stay in
 * the scene until events run, so checks on that later state use QTRY_COMPARE, which keeps the
 * event loop turning.
 */
#include "tst_cardview.h"
#include "CardViewFixture.h"

#include <QEventLoop>
#include <QGraphicsPixmapItem>
#include <QMutex>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// ids(100, 4) gives 100 to 103, which share nothing with a page from ids(0, 18), so a leftover
// card can be told from a new one. A count of 0 gives an empty list.
QList<int> ids(int from, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(from + i);
    return list;
}

} // namespace

void tst_CardView::cardsShowInListOrder_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("gap");
    // With true, the cards are first placed under the fixture's own settings and have to be moved;
    // with false, the settings are in force before the first card arrives.
    QTest::addColumn<bool>("layoutAfterAdding");
    QTest::addColumn<QList<int>>("page");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("one to a row") << 1 << 10 << false << ids(0, 18) << ids(0, 18);
    // A list 900 wide centres its one card with gaps of 200: its rows still stand 10 apart.
    QTest::newRow("one to a row, wide gaps") << 1 << 200 << false << ids(0, 5) << ids(0, 5);
    QTest::newRow("two to a row, 1040 wide") << 2 << 13 << false << ids(0, 5) << ids(0, 5);
    QTest::newRow("relaid out after adding") << 2 << 13 << true << ids(0, 5) << ids(0, 5);
    // Added from 19 down to 0: the first added, 19 and 18, go beyond the maximum of 18.
    QTest::newRow("beyond the maximum") << 1 << 10 << false << ids(0, 20) << ids(0, 18);
}

void tst_CardView::cardsShowInListOrder()
{
    QFETCH(int, perRow);
    QFETCH(int, gap);
    QFETCH(bool, layoutAfterAdding);
    QFETCH(QList<int>, page);
    QFETCH(QList<int>, shown);
    CardViewFixture f;
    // RefreshLayout comes last so that it works with all three new settings; on an empty view it
    // has no cards to move.
    auto layOut = [&] {
        f.view.SetLimitNum(perRow);
        f.view.SetScenceMargins(gap, gap, gap, gap);
        f.view.SetVerticalSpacing(gap);
        f.view.RefreshLayout();
    };
    if (!layoutAfterAdding)
        layOut();
    f.AddPage(page);
    if (layoutAfterAdding)
        layOut();

    // AddPage inserts from the last id to the first, so ascending ids here show that a later card
    // goes in front of the earlier ones.
    QCOMPARE(f.Ids(), shown);
    const QList<QGraphicsItem *> cards = f.view.GetGraphicsItems();
    for (int i = 0; i < cards.size(); ++i) {
        // The gap serves as margin and as distance between columns, while rows stay 10 apart. With
        // 2 to a row and a gap of 13, card 3 is in column 1 of row 1: x = 13 + 513 = 526, y = 13 +
        // 130 = 143.
        const QPointF expected(gap + (i % perRow) * (500 + gap), gap + (i / perRow) * (120 + 10));
        QCOMPARE(cards.at(i)->scenePos(), expected);
    }
    // Rounds up, since a part-filled row takes its full height: 5 cards at 2 to a row give (5 + 1)
    // / 2 = 3 rows. With a gap of 13 the scene is then 26 + 360 + 20 = 406 high.
    const int rows = (shown.size() + perRow - 1) / perRow;
    QCOMPARE(f.view.sceneRect().height(), qreal(2 * gap + rows * 120 + (rows - 1) * 10));
    // Cards pushed out by the maximum may leave the scene only when events run, hence the retry.
    QTRY_COMPARE(f.SceneCards(), shown.size());
}

void tst_CardView::reLayoutDropsEarlierCards_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::newRow("shorter page after a full one") << ids(0, 18) << ids(100, 4);
    QTest::newRow("full page after a short one") << ids(0, 4) << ids(100, 18);
    QTest::newRow("empty page") << ids(0, 18) << QList<int>();
}

void tst_CardView::reLayoutDropsEarlierCards()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage(first);
    const QList<QGraphicsItem *> earlier = f.view.GetGraphicsItems();

    // AddPage adds nothing for an empty list, so this row shows that ResetScence and ReLayout
    // clear the view by themselves.
    if (second.isEmpty())
        f.view.ResetScence();
    f.view.ReLayout();
    f.AddPage(second);

    QCOMPARE(f.Ids(), second);
    // Asked before events run again: the view must disown a dropped card from ReLayout on, not
    // from its later removal from the scene.
    for (QGraphicsItem *card : earlier) {
        QVariant data;
        QVERIFY(!f.view.GetVariantItem(card, data));
    }
    // Forgets the ids recorded while the first page was on show. grab() then paints the viewport
    // at once, so the list holds what this state of the view paints; after an empty page a single
    // id is a failure.
    f.painted.clear();
    f.view.viewport()->grab();
    for (int id : qAsConst(f.painted))
        QVERIFY2(second.contains(id), qPrintable(QString::number(id)));
    QTRY_COMPARE(f.SceneCards(), second.size());
}

void tst_CardView::newPageKeepsScrollPosition_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("newCards");
    QTest::addColumn<int>("expected"); // -1: the new maximum
    QTest::newRow("full page keeps the position") << false << 18 << 300;
    QTest::newRow("short page keeps what it can") << false << 3 << -1;
    QTest::newRow("reset goes to the top") << true << 18 << 0;
}

void tst_CardView::newPageKeepsScrollPosition()
{
    QFETCH(bool, reset);
    QFETCH(int, newCards);
    QFETCH(int, expected);
    CardViewFixture f;
    f.view.resize(540, 300);
    QVERIFY(f.Show());
    f.AddPage(ids(0, 18));
    QScrollBar *bar = f.view.verticalScrollBar();
    // The 18 cards are at least 18 * 120 = 2160 high, so 300 is within reach of a view 300 high.
    // The check that follows makes sure the starting position was not clipped.
    f.view.SetVScrollBarValue(300);
    QCOMPARE(bar->value(), 300);

    // This call is what separates a new start at the top from a refresh that returns to 300; it
    // has to come before ReLayout.
    if (reset)
        f.view.ResetScence();
    f.view.ReLayout();
    f.AddPage(ids(100, newCards));
    // The maximum is read after the page is filled because it depends on the height of the new
    // scene. No events have run yet, so the position must be restored while the cards are being
    // added.
    QCOMPARE(bar->value(), expected < 0 ? bar->maximum() : expected);

    // Once the page is complete the scroll bar is the user's: a later card does not move it.
    QCoreApplication::processEvents();
    // 50 lies away from both the old 300 and the top, so a position restored once more by the next
    // card would show.
    bar->setValue(50);
    f.AddPage({200});
    QCOMPARE(bar->value(), 50);
}

void tst_CardView::selectToggle_data()
{
    QTest::addColumn<QList<int>>("steps"); // 1 / 0: SetBtnChecked on / off, 2: a click
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("clicks");
    QTest::newRow("SetBtnChecked selects silently") << QList<int>{1} << true << 0;
    QTest::newRow("SetBtnChecked deselects") << QList<int>{1, 0} << false << 0;
    QTest::newRow("a click selects and reports") << QList<int>{2} << true << 1;
    QTest::newRow("a second click deselects") << QList<int>{2, 2} << false << 2;
    // The click selects the card and reports once; SetBtnChecked then deselects it without a
    // report, which leaves one click and no selection.
    QTest::newRow("SetBtnChecked after a click") << QList<int>{2, 0} << false << 1;
}

void tst_CardView::selectToggle()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, selected);
    QFETCH(int, clicks);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage({1, 2, 3});
    QGraphicsItem *card = f.Card(2);
    QList<int> reported;
    QList<bool> selectedInSlot;
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalBtnClick, this,
            [&](int index, QVariant &data) {
                // Index and id go into one flat list, so a click adds two entries: the toggle of
                // card 2 adds 0, 2. This is why the sizes below are compared with 2 * clicks.
                reported << index << data.toInt();
                selectedInSlot << f.view.GetItemIsSelected(card);
            });

    for (int step : qAsConst(steps)) {
        if (step == 2)
            f.Click(f.ButtonPoint(card, 0));
        else
            QVERIFY(f.view.SetBtnChecked(card, 0, step == 1));
    }

    QCOMPARE(f.view.GetItemIsSelected(card), selected);
    // Compares the whole list, so a neighbour selected by mistake fails here too.
    QCOMPARE(f.view.GetAllSelectItems(),
             selected ? QList<QGraphicsItem *>{card} : QList<QGraphicsItem *>());
    QCOMPARE(reported.size(), 2 * clicks);
    for (int i = 0; i < reported.size(); i += 2)
        QCOMPARE((QList<int>{reported.at(i), reported.at(i + 1)}), (QList<int>{0, 2}));
    // The state seen in the slot equals the final one only if the last step was a click. With
    // steps {2, 0} the slot saw true, yet the card ends deselected.
    if (steps.last() == 2)
        QCOMPARE(selectedInSlot.last(), selected); // toggled before the signal
    // For the toggle, iState holds the selection. The handle button uses the same field for
    // normal, hover and pressed, as buttonClick checks.
    const CustomItemBtn toggle = f.Record(card, 0);
    QCOMPARE(toggle.iState, selected ? 1 : 0);
    QVERIFY(toggle.bChanged); // the painter must apply the image of the new state
    QVERIFY(!f.view.SetBtnChecked(card, 1, true)); // the handle button does not toggle
    QVERIFY(!f.view.GetItemIsSelected(f.Card(1)));
}

void tst_CardView::buttonClick_data()
{
    QTest::addColumn<int>("button");      // -1: the card's body
    QTest::addColumn<bool>("releaseOff"); // released off the pressed button
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("clicks");
    QTest::newRow("handle button") << 1 << false << false << 1;
    QTest::newRow("select toggle") << 0 << false << false << 1;
    QTest::newRow("released off the button") << 1 << true << false << 0;
    QTest::newRow("hidden button") << 1 << false << true << 0;
    QTest::newRow("card body") << -1 << false << false << 0;
}

void tst_CardView::buttonClick()
{
    QFETCH(int, button);
    QFETCH(bool, releaseOff);
    QFETCH(bool, hidden);
    QFETCH(int, clicks);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage({7, 8});
    QGraphicsItem *card = f.Card(8);
    // (250, 10) lies above both buttons, which start at y 51 and 48, so it hits the card alone.
    // The point is worked out before the buttons are hidden, so that the press goes to where the
    // visible button was.
    const QPoint press = button < 0 ? f.CardPoint(card, QPointF(250, 10))
                                    : f.ButtonPoint(card, button);
    if (hidden) {
        // The keys are the pixmap items themselves, so hiding them takes the buttons off the card
        // and leaves the card in place.
        std::map<QGraphicsPixmapItem *, CustomItemBtn> items;
        f.view.GetOperateBtnItem(card, items);
        for (const auto &entry : items)
            entry.first->setVisible(false);
    }
    QList<int> reported;
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalBtnClick, this,
            [&](int index, QVariant &data) { reported << index << data.toInt(); });

    f.Mouse(QEvent::MouseButtonPress, press);
    // Read between press and release, since the release ends the pressed state. The toggle is left
    // out because its iState shows the selection.
    if (button == 1 && !hidden)
        QCOMPARE(f.Record(card, 1).iState, 2); // pressed
    f.Mouse(QEvent::MouseButtonRelease, releaseOff ? f.CardPoint(card, QPointF(250, 10)) : press);

    QCOMPARE(reported.size(), 2 * clicks);
    if (clicks)
        QCOMPARE(reported, (QList<int>{button, 8}));
    // A completed click leaves the pointer on the button, so the button goes back to hover; a
    // release on the card's body has taken the pointer off it.
    if (button == 1)
        QCOMPARE(f.Record(card, 1).iState, releaseOff || hidden ? 0 : 1); // normal or hover
}

void tst_CardView::doubleClick_data()
{
    QTest::addColumn<int>("target"); // -1: the card's body, else a button
    QTest::addColumn<int>("doubleClicks");
    QTest::addColumn<int>("buttonClicks");
    QTest::newRow("card body") << -1 << 1 << 0;
    QTest::newRow("handle button: two clicks") << 1 << 0 << 2;
    QTest::newRow("select toggle: toggled twice") << 0 << 0 << 2;
}

void tst_CardView::doubleClick()
{
    QFETCH(int, target);
    QFETCH(int, doubleClicks);
    QFETCH(int, buttonClicks);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage({4, 5});
    QGraphicsItem *card = f.Card(5);
    QList<int> doubled;
    int clicked = 0;
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalDoubleClick, this,
            [&](QVariant &data) { doubled << data.toInt(); });
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalBtnClick, this,
            [&](int, QVariant &) { ++clicked; });

    const QPoint at = target < 0 ? f.CardPoint(card, QPointF(250, 10))
                                 : f.ButtonPoint(card, target);
    // Qt delivers the second press of a double click as MouseButtonDblClick in place of
    // MouseButtonPress. A button has to take it as a press, or the second of two fast clicks would
    // be lost.
    f.Mouse(QEvent::MouseButtonPress, at);
    f.Mouse(QEvent::MouseButtonRelease, at);
    f.Mouse(QEvent::MouseButtonDblClick, at);
    f.Mouse(QEvent::MouseButtonRelease, at);

    // Makes doubleClicks copies of id 5: a count of 1 gives {5}, a count of 0 an empty list.
    QCOMPARE(doubled, QList<int>(QVector<int>(doubleClicks, 5).toList()));
    QCOMPARE(clicked, buttonClicks);
    // On the toggle the two clicks cancel out; on the body and the handle button nothing may
    // select the card.
    QVERIFY(!f.view.GetItemIsSelected(card));
}

void tst_CardView::hoverFollowsMouse()
{
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage({1, 2});
    QGraphicsItem *first = f.Card(1);
    QGraphicsItem *second = f.Card(2);

    f.Mouse(QEvent::MouseMove, f.CardPoint(second, QPointF(250, 10)));
    QVERIFY(f.view.GetMouseHover(second));
    QVERIFY(!f.view.GetMouseHover(first));

    f.Mouse(QEvent::MouseMove, f.ButtonPoint(second, 1));
    QCOMPARE(f.Record(second, 1).iState, 1);
    QVERIFY(f.Record(second, 1).bChanged);
    // Goes straight from one button to the other with no move in between, and the one left behind
    // must still be reset.
    f.Mouse(QEvent::MouseMove, f.ButtonPoint(first, 1));
    QCOMPARE(f.Record(second, 1).iState, 0);
    QCOMPARE(f.Record(first, 1).iState, 1);
    QVERIFY(f.view.GetMouseHover(first));

    // Sent to the viewport, the widget that receives the view's mouse events. No move follows, so
    // the leave alone has to clear both the card's and the button's hover.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.view.viewport(), &leave);
    QVERIFY(!f.view.GetMouseHover(first));
    QVERIFY(!f.view.GetMouseHover(second));
    QCOMPARE(f.Record(first, 1).iState, 0);

    // Sets the hover again so that ReLayout drops the very card under the mouse.
    f.Mouse(QEvent::MouseMove, f.CardPoint(first, QPointF(250, 10)));
    f.view.ReLayout();
    QVERIFY(!f.view.GetMouseHover(first)); // a dropped card is under no mouse
    QVERIFY(!f.view.GetMouseHover(nullptr));
}

void tst_CardView::drawSignalInCardCoordinates_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("scroll");
    QTest::newRow("first card") << 1 << 0 << 0;
    QTest::newRow("third card, scrolled") << 1 << 2 << 200;
    QTest::newRow("right-hand card of the second row") << 2 << 3 << 0;
}

void tst_CardView::drawSignalInCardCoordinates()
{
    QFETCH(int, perRow);
    QFETCH(int, target);
    QFETCH(int, scroll);
    CardViewFixture f;
    f.view.resize(1040, 400);
    f.view.SetLimitNum(perRow);
    f.view.SetScenceMargins(13, 13, 13, 13);
    f.view.SetVerticalSpacing(13);
    QVERIFY(f.Show());
    // The patch is drawn from the painter's origin, so it lands on the target's top left corner
    // only if the view has moved the origin there before it emits the signal.
    f.extraPaint = [&](QPainter *painter, QGraphicsItem *item) {
        QVariant data;
        f.view.GetVariantItem(item, data);
        if (data.toInt() == target)
            painter->fillRect(QRect(0, 0, 20, 10), Qt::red);
    };
    f.AddPage(ids(0, 6));
    // With one card to a row, card 2 starts at y = 13 + 2 * 130 = 273 in the scene, so a scroll of
    // 200 puts it 73 below the top of the viewport.
    f.view.SetVScrollBarValue(scroll);

    const QImage image = f.view.viewport()->grab().toImage();
    QGraphicsItem *card = f.Card(target);
    // One point inside the 20 x 10 patch, one to its right and one below it check the scale as
    // well as the position. All three stay above the buttons.
    QCOMPARE(image.pixelColor(f.CardPoint(card, QPointF(10, 5))), QColor(Qt::red));
    QVERIFY(image.pixelColor(f.CardPoint(card, QPointF(30, 5))) != QColor(Qt::red));
    QVERIFY(image.pixelColor(f.CardPoint(card, QPointF(10, 15))) != QColor(Qt::red));
}

void tst_CardView::changesRepaintLater_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("repainted"); // the id of a card painted afterwards
    // Expects 11, not 1, because the painter records the data a card has at the time of painting
    // and the new data has replaced the id.
    QTest::newRow("UpdateItemInfo") << "UpdateItemInfo" << 11;
    QTest::newRow("LoadPicPath") << "LoadPicPath" << 1;
    QTest::newRow("SetBtnChecked") << "SetBtnChecked" << 1;
    QTest::newRow("SetBtnShow") << "SetBtnShow" << 1;
    QTest::newRow("AddVariantItem") << "AddVariantItem" << 3;
    QTest::newRow("ReLayout and a new page") << "ReLayout" << 4;
}

// The alarm list changes cards while holding a lock that its painting slot takes as well.
void tst_CardView::changesRepaintLater()
{
    QFETCH(QString, change);
    QFETCH(int, repainted);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage({1, 2});
    // The first paint and any that follow it must be over before the list is cleared, or a late
    // one could pass for the repaint under test.
    QTRY_VERIFY(f.painted.contains(1));
    QTest::qWait(50);
    f.painted.clear();
    QGraphicsItem *card = f.Card(1);
    // A QMutex is not recursive, so the painter's attempt to take it fails even on this same
    // thread. A paint run inside one of the calls below is therefore counted; a painting slot that
    // waited for the lock would never return.
    QMutex listLock;
    f.paintLock = &listLock;

    listLock.lock();
    if (change == "UpdateItemInfo")
        f.view.UpdateItemInfo(card, QVariant(11));
    else if (change == "LoadPicPath")
        f.view.LoadPicPath(card,
                           {CustomItemPic{QString(), 112, 82, true,
                                          CardViewFixture::Filled(Qt::red, QSize(8, 8))}},
                           QString());
    else if (change == "SetBtnChecked")
        f.view.SetBtnChecked(card, 0, true);
    else if (change == "SetBtnShow")
        f.view.SetBtnShow(card, 1, false);
    else if (change == "AddVariantItem")
        f.AddPage({3});
    else {
        f.view.ReLayout();
        f.AddPage({4});
    }
    listLock.unlock();

    // Events run only from here on, after the unlock, so a deferred repaint finds the lock free.
    QTRY_VERIFY(f.painted.contains(repainted));
    QCOMPARE(f.paintedUnderLock, 0);
}

void tst_CardView::clickSlotMayDropItsCard_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("newPage");
    QTest::addColumn<bool>("eventLoop");
    QTest::newRow("ReLayout in the button slot") << false << false << false;
    QTest::newRow("ReLayout and a new page") << false << true << false;
    QTest::newRow("ReLayout, a new page and an event loop") << false << true << true;
    QTest::newRow("double-click slot, with an event loop") << true << true << true;
}

// A slot that replaces the page, even one that runs a dialog's event loop, still reads the
// card's data through the signal's reference.
void tst_CardView::clickSlotMayDropItsCard()
{
    QFETCH(bool, doubleClick);
    QFETCH(bool, newPage);
    QFETCH(bool, eventLoop);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage(ids(0, 18));
    QGraphicsItem *card = f.Card(1);
    // -1 is neither a card's id nor a possible count, so it remains if the slot was not called.
    int readBack = -1;
    int sceneCardsInSlot = -1;
    auto onClick = [&](QVariant &data) {
        f.view.ReLayout();
        if (newPage)
            f.AddPage(ids(100, 18));
        if (eventLoop) {
            // Runs while the signal is still being emitted, which gives pending events 20 ms to
            // run. The dropped card and its data must outlast that too.
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // Read last on purpose: the reference belongs to a card that ReLayout has already dropped.
        readBack = data.toInt();
        sceneCardsInSlot = f.SceneCards();
    };
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalBtnClick, this,
            [&](int, QVariant &data) { onClick(data); });
    connect(&f.view, &SystemCommon::CustomItemViewWidget::SignalDoubleClick, this, onClick);

    if (doubleClick) {
        const QPoint body = f.CardPoint(card, QPointF(250, 10));
        f.Mouse(QEvent::MouseButtonDblClick, body);
        f.Mouse(QEvent::MouseButtonRelease, body);
    } else {
        f.Click(f.ButtonPoint(card, 1));
    }

    QCOMPARE(readBack, 1);
    // With a new page the scene holds 18 old and 18 new cards, 36 in all, even after the nested
    // event loop.
    QCOMPARE(sceneCardsInSlot, 18 + (newPage ? 18 : 0)); // the dropped page still exists
    // Once the click has been handled, the event loop may dispose of the old page, and only the
    // new one remains.
    QTRY_COMPARE(f.SceneCards(), newPage ? 18 : 0);
}

void tst_CardView::scrollSignal_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("fromBottom");
    // A negative delta scrolls down, a positive one up; 120 is one notch of an ordinary wheel.
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("moves");
    QTest::newRow("nothing to scroll, down") << 2 << false << -120 << false;
    QTest::newRow("nothing to scroll, up") << 2 << false << 120 << false;
    QTest::newRow("past the bottom") << 18 << true << -120 << false;
    QTest::newRow("past the top") << 18 << false << 120 << false;
    QTest::newRow("down inside the page") << 18 << false << -120 << true;
}

void tst_CardView::scrollSignal()
{
    QFETCH(int, cards);
    QFETCH(bool, fromBottom);
    QFETCH(int, delta);
    QFETCH(bool, moves);
    CardViewFixture f;
    QVERIFY(f.Show());
    f.AddPage(ids(0, cards));
    QScrollBar *bar = f.view.verticalScrollBar();
    // Done before the spies exist, so that this move is not counted as a result of the wheel.
    f.view.SetVScrollBarValue(fromBottom ? bar->maximum() : bar->minimum());
    const int before = bar->value();
    QSignalSpy moved(&f.view, &SystemCommon::CustomItemViewWidget::SignalVScrollBarValueChanged);
    QSignalSpy pastEnd(&f.view, &SystemCommon::CustomItemViewWidget::SignalWheelPastEnd);

    f.Wheel(delta);

    QCOMPARE(bar->value() != before, moves);
    QCOMPARE(moved.count(), moves ? 1 : 0);
    // A wheel step gives one signal or the other and not both; a page too short to scroll counts
    // as being at its end in both directions.
    QCOMPARE(pastEnd.count(), moves ? 0 : 1);
    if (moves) {
        // takeFirst removes the entry from the spy, so it has to come after the count was checked.
        const QList<QVariant> reported = moved.takeFirst();
        QCOMPARE(reported.at(0).toInt(), bar->minimum());
        QCOMPARE(reported.at(1).toInt(), bar->maximum());
        QCOMPARE(reported.at(2).toInt(), bar->value());
    } else {
        QCOMPARE(pastEnd.takeFirst().at(0).toBool(), delta < 0);
    }
}

// Supplies main for the whole class, including the slots defined in tst_cardview_controls.cpp; a
// second QTEST_MAIN there would define main twice.
QTEST_MAIN(tst_CardView)
