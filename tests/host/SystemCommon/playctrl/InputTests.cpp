/*
 * Sends made-up mouse, button and drag events to the windows of a control and compares what the
 * listener wrote down with the exact callbacks expected, their arguments and often their order.
 * Each test builds a Grid of its own, so it begins with a fresh listener and, as the switch
 * callbacks show, with window 0 selected. The _data functions supply the rows that the test of the
 * same name fetches.
 */
#include "tst_playctrl.h"

#include "PlayCtrlTestKit.h"

#include <QDialog>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

using namespace PlayCtrlTest;

// What the listener hears of mouse input, buttons and drops.

void tst_PlayCtrl::leftClickReachesListenerAndSignal()
{
    Grid grid(4);
    QDialog parentDlg;
    // This dialog is expected back as the user pointer of the callbacks. The listener keeps the
    // latest one, here that of OnClick.
    grid.ctrl.SetParentDlg(&parentDlg);
    QSignalSpy clicks(grid.ctrl.m_pVideoPlayDlg, &QVideoPlayDlg::sgnClick);
    QTest::mouseClick(grid.Pane(1), Qt::LeftButton, {}, QPoint(30, 40));
    // The whole list is compared, so the order counts: the window is selected before its press is
    // reported, and the click follows the release. By the time of the press the listener can rely
    // on the new selection.
    QCOMPARE(grid.listener.calls, (QStringList{QStringLiteral("OnWndSwitched(0, 1)"),
                                               QStringLiteral("OnMousePressed(1, 30, 40)"),
                                               QStringLiteral("OnMouseReleased(1, 30, 40)"),
                                               QStringLiteral("OnClick(1, 30, 40)")}));
    QCOMPARE(grid.listener.lastUser, static_cast<void *>(&parentDlg));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first(), (QVariantList{1, 30, 40}));
    // Both start with values that the checks below refuse, so a call that left them untouched
    // would fail.
    int wnd = -1;
    WId native = 0;
    grid.ctrl.GetPlayCtrlSelWnd(wnd, native, false);
    QCOMPARE(wnd, 1);
    QCOMPARE(QWidget::find(native), grid.Pane(1));
}

void tst_PlayCtrl::doubleClickIsOneClickAndOneDoubleClick()
{
    Grid grid(4);
    QSignalSpy clicks(grid.ctrl.m_pVideoPlayDlg, &QVideoPlayDlg::sgnClick);
    // As the window system delivers it: press, release, double-click, release.
    QTest::mouseClick(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseDClick(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    // This release ends the double-click and must not become a second click. The counts of one
    // below, for the callback and for the signal, would be 2 if it did.
    QTest::mouseRelease(grid.Pane(2), Qt::LeftButton, {}, QPoint(10, 12));
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnDBClick")),
             QStringList{QStringLiteral("OnDBClick(2, 10, 12)")});
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnClick")).size(), 1);
    QCOMPARE(clicks.size(), 1);
}

void tst_PlayCtrl::rightClickSelectsThenReports()
{
    Grid grid(4);
    QTest::mouseClick(grid.Pane(3), Qt::RightButton, {}, QPoint(5, 6));
    // A right click brings no OnMousePressed or OnMouseReleased, unlike a left one. The window is
    // already selected when OnRClick arrives.
    QCOMPARE(grid.listener.calls, (QStringList{QStringLiteral("OnWndSwitched(0, 3)"),
                                               QStringLiteral("OnRClick(3, 5, 6)")}));
}

void tst_PlayCtrl::dragReportsMovesAndRegion_data()
{
    QTest::addColumn<bool>("paintRegion");
    QTest::newRow("region painting on") << true;
    QTest::newRow("region painting off") << false;
}

void tst_PlayCtrl::dragReportsMovesAndRegion()
{
    QFETCH(bool, paintRegion);
    Grid grid(4);
    // Set before the press, so that the whole drag runs under the setting.
    grid.ctrl.SetPaintRegionEnable_NOPTZ(0, paintRegion);
    VideoPane *pane = grid.Pane(0);
    QTest::mousePress(pane, Qt::LeftButton, {}, QPoint(60, 50));
    // The left button is passed as held down, as it is during a real drag. The event goes straight
    // to the window, so the test does not depend on where the real pointer is.
    SendMouse(pane, QEvent::MouseMove, QPoint(40, 45), Qt::LeftButton);
    SendMouse(pane, QEvent::MouseMove, QPoint(20, 30), Qt::LeftButton);
    QTest::mouseRelease(pane, Qt::LeftButton, {}, QPoint(20, 30));

    // The first point stays where the button went down and the second follows the mouse. The
    // points are not sorted: this drag runs up and to the left, so 60, 50 comes before 20, 30 and
    // a listener must expect a right edge smaller than the left one.
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnMouseMove")),
             (QStringList{QStringLiteral("OnMouseMove(0, 60, 50, 40, 45)"),
                          QStringLiteral("OnMouseMove(0, 60, 50, 20, 30)")}));
    // The region is reported once for the drag, from press to release, and not for each move. With
    // region painting off the moves above are still reported.
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnMouseSelected")),
             paintRegion ? QStringList{QStringLiteral("OnMouseSelected(0, 60, 50, 20, 30)")}
                         : QStringList());
    // A drag is no click.
    QVERIFY(grid.listener.CallsOf(QStringLiteral("OnClick")).isEmpty());
}

void tst_PlayCtrl::buttonBarShowsForHoveredCamera_data()
{
    // The mouse brings up the bar just for a window with a camera, while forcing shows it even
    // with neither camera nor mouse.
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hovered camera") << true << true << false << true;
    QTest::newRow("camera, mouse elsewhere") << true << false << false << false;
    QTest::newRow("hovered empty window") << false << true << false << false;
    QTest::newRow("kept shown without the mouse") << false << false << true << true;
}

void tst_PlayCtrl::buttonBarShowsForHoveredCamera()
{
    QFETCH(bool, camera);
    QFETCH(bool, hovered);
    QFETCH(bool, forced);
    QFETCH(bool, shown);
    Grid grid(4);
    if (camera)
        grid.Open(1, kOnlineCamera);
    if (forced)
        grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 1);
    // An Enter event sent by hand takes the place of the pointer moving over window 1.
    if (hovered) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(grid.Pane(1), &enter);
    }
    // The bar is looked up by its object name, so renaming it in the control makes this test fail
    // at the next check.
    QWidget *bar = grid.Pane(1)->findChild<QWidget *>(QStringLiteral("wgtBtnBar"));
    QVERIFY(bar);
    // isVisibleTo asks whether the bar would show if its window did, so the answer does not depend
    // on the control having reached the screen yet.
    QCOMPARE(bar->isVisibleTo(grid.Pane(1)), shown);
}

void tst_PlayCtrl::buttonBarReportsButtonCodes_data()
{
    QTest::addColumn<int>("code");
    // One number serves twice in each row: code 29 clicks the button named btnPlayCtrl29 and
    // expects OnBtnClick(2, 29).
    for (int code : {0, 1, 3, 4, 5, 6, 29, 42})
        QTest::addRow("button %d", code) << code;
}

void tst_PlayCtrl::buttonBarReportsButtonCodes()
{
    QFETCH(int, code);
    Grid grid(4);
    grid.Open(2, kOnlineCamera);
    // No mouse is over window 2, so the bar has to be forced to show before one of its buttons can
    // be clicked.
    grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 2);
    const QString name = QStringLiteral("btnPlayCtrl%1").arg(code);
    auto *button = grid.Pane(2)->findChild<QToolButton *>(name);
    QVERIFY(button);
    // Drops what the opening wrote down, so the comparison below sees the button click alone. It
    // also proves that the click does not reach the window underneath as a press or a click.
    grid.listener.calls.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(grid.listener.calls, QStringList{QStringLiteral("OnBtnClick(2, %1)").arg(code)});
    // The listener is handed the control itself, not the inner widget that holds the windows.
    QCOMPARE(grid.listener.lastPlayCtrl, static_cast<QWidget *>(&grid.ctrl));
}

void tst_PlayCtrl::closeButtonClosesBeforeListenerUnlessOwnerDoes_data()
{
    QTest::addColumn<bool>("closeOnButton");
    QTest::newRow("control closes first") << true;
    QTest::newRow("owner closes") << false;
}

void tst_PlayCtrl::closeButtonClosesBeforeListenerUnlessOwnerDoes()
{
    QFETCH(bool, closeOnButton);
    Grid grid(1);
    grid.ctrl.m_bCloseOnCloseBtn = closeOnButton;
    grid.ctrl.OnlyShowCloseBtn(true);
    grid.Open(0, kOnlineCamera);
    grid.ctrl.m_pVideoPlayDlg->ShowBtnDlg(true, 0);
    QToolButton *close = nullptr;
    const QList<QToolButton *> buttons = grid.Pane(0)->findChildren<QToolButton *>();
    // Hidden buttons are still children of the window, so they are passed over here. A second
    // visible one fails the test, since close is then already set.
    for (QToolButton *button : buttons) {
        if (button->isVisibleTo(grid.Pane(0))) {
            QVERIFY2(!close, "only the close button is shown");
            close = button;
        }
    }
    QVERIFY(close);
    // The close button is the one with code 6.
    QCOMPARE(close->objectName(), QStringLiteral("btnPlayCtrl6"));
    int playingInCallback = -1;
    // The record is read inside the callback because the order is what matters: 0 means the
    // control had closed the window before it told the listener, 1 that closing is left to the
    // owner. The start value -1 would show that no callback came.
    grid.listener.onButton = [&](int wnd, int) { playingInCallback = grid.Record(wnd).iPlaying; };
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(playingInCallback, closeOnButton ? 0 : 1);
}

void tst_PlayCtrl::dropGoesToListenerForWindowUnderIt_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("acceptDrop");
    QTest::addColumn<int>("answer");
    // What the listener returns for the drop: 0 accepts it, -1 refuses it.
    QTest::addColumn<QString>("heard");
    QTest::addColumn<bool>("accepted");
    const QString groupTree = QLatin1String(kPlayCtrlDragGroupTree);
    const QString channels = QLatin1String(kPlayCtrlDragChannelList);
    // The format decides the kind passed on: 1 for the group tree, 2 for the channel list. An
    // empty text in this column means that the listener must not be called.
    QTest::newRow("group tree node")
        << groupTree << true << 0 << QStringLiteral("OnAcceptDropEvent(1)") << true;
    QTest::newRow("channel node") << channels << true << 0 << QStringLiteral("OnAcceptDropEvent(2)")
                                  << true;
    QTest::newRow("refused by the listener")
        << groupTree << true << -1 << QStringLiteral("OnAcceptDropEvent(1)") << false;
    QTest::newRow("drops switched off") << groupTree << false << 0 << QString() << false;
    QTest::newRow("foreign format")
        << QStringLiteral("text/plain") << true << 0 << QString() << false;
}

void tst_PlayCtrl::dropGoesToListenerForWindowUnderIt()
{
    QFETCH(QString, format);
    QFETCH(bool, acceptDrop);
    QFETCH(int, answer);
    QFETCH(QString, heard);
    QFETCH(bool, accepted);
    Grid grid(4);
    grid.ctrl.m_bAcceptDrop = acceptDrop;
    grid.listener.dropAnswer = answer;
    // The events keep just a pointer to this object, so it has to outlive both of them.
    QMimeData mime;
    mime.setData(format, QByteArrayLiteral("node 77"));
    // As a drag ends over the window: it enters, then drops.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.Pane(3), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.Pane(3), &drop);

    // Entering must not call the listener: one call is expected for the enter and the drop
    // together.
    QCOMPARE(grid.listener.CallsOf(QStringLiteral("OnAcceptDropEvent")),
             heard.isEmpty() ? QStringList() : QStringList{heard});
    QCOMPARE(drop.isAccepted(), accepted);
    // A drop the listener hears of also selects the window under it, here 3 instead of the first
    // 0, and even when the listener refuses it.
    if (!heard.isEmpty()) {
        QCOMPARE(grid.listener.lastDropData, QByteArrayLiteral("node 77"));
        Play_Wnd_Info selected;
        grid.ctrl.GetSelectedWndInfo(selected);
        QCOMPARE(selected.iWndIndex, 3);
    }
}

void tst_PlayCtrl::extraMessageContainerOnlyWhenAskedFor_data()
{
    QTest::addColumn<bool>("extraMessage");
    QTest::newRow("asked for") << true;
    QTest::newRow("not asked for") << false;
}

void tst_PlayCtrl::extraMessageContainerOnlyWhenAskedFor()
{
    QFETCH(bool, extraMessage);
    // The containers are asked for in the control's constructor, so the choice is made before the
    // split.
    Grid grid(4, extraMessage);
    QWidget *container = grid.ctrl.GetExtraMessageInfoWidget(2);
    QCOMPARE(container != nullptr, extraMessage);
    if (container) {
        QCOMPARE(container->parentWidget(), grid.Pane(2));
        // The container exists from the start but is hidden until something shows it.
        QVERIFY(!container->isVisibleTo(grid.Pane(2)));
        // The windows beyond the split have theirs as well.
        QVERIFY(grid.ctrl.GetExtraMessageInfoWidget(63));
    }
}
