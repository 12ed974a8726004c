/*
 * Grabs the control as an image and looks for the test pattern's colours, to tell playing windows
 * from empty or offline ones and to see the picture move.
 */
#include "tst_playctrl.h"

#include "PlayCtrlTestKit.h"

#include "playctrl/VideoWndPainter.h"

#include <QtTest>

using namespace PlayCtrlTest;

// What the windows show on screen.

void tst_PlayCtrl::gridShowsPatternOnlyInPlayingWindows()
{
    Grid grid(4);
    QCOMPARE(grid.Open(1, kOnlineCamera), 0);
    // A second camera of the same online device, which must play beside the first.
    QCOMPARE(grid.Open(2, "1001$1$0$2"), 0);
    grid.Open(3, kOfflineCamera);
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    const QImage image = grid.ctrl.grab().toImage();
    QList<int> patternColours;
    for (int wnd = 0; wnd < 4; ++wnd) {
        // The four quadrants of the control, whatever the windows' own geometry says.
        const QRect quadrant((wnd % 2) * 200, (wnd / 2) * 150, 199, 149);
        patternColours << PatternColoursIn(image, quadrant);
    }
    // Playing windows must show every colour and the others none, so a partly drawn pattern fails
    // too.
    const int all = VideoWndPainter::PatternColours().size();
    QCOMPARE(patternColours, (QList<int>{0, all, all, 0}));
}

void tst_PlayCtrl::patternMovesWithTime()
{
    Grid grid(1);
    grid.Open(0, kOnlineCamera);
    QVERIFY(QTest::qWaitForWindowExposed(&grid.ctrl));
    // A single row is enough to see the movement: 300 / 5 = 60 pixels down, where the pattern has
    // its colour bars.
    const int y = grid.ctrl.height() / 5;
    const QImage before = grid.ctrl.grab(QRect(0, y, grid.ctrl.width(), 1)).toImage();
    QTRY_VERIFY(grid.ctrl.grab(QRect(0, y, grid.ctrl.width(), 1)).toImage() != before);
}
