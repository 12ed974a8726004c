/*
 * Checks the seek slider: how a mouse x becomes a position, what a drag reports, which values are
 * taken, how the played part is painted and where the control sits. Positions are fractions from 0
 * to 1 of the control's width. SetValue() returns 0 when it takes a value; otherwise it returns -1
 * and the old value stays.
 */
#include "tst_recordplayer.h"

#include <QAlarmRecordPlayerControl.h>

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using VarnelUI::QAlarmRecordPlayerControl;

// The position is x divided by the width, held within 0 and 1: 50 / 200 is 0.25, and 450 / 200 =
// 2.25 becomes 1. A width of 0 gives 0 instead of a division by zero.
void tst_RecordPlayer::posFromXMapsTheControlsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("pos");
    QTest::newRow("left of the control") << 200 << -5 << 0.0f;
    QTest::newRow("at 0") << 200 << 0 << 0.0f;
    QTest::newRow("first pixel") << 200 << 1 << 0.005f;
    QTest::newRow("inside") << 200 << 50 << 0.25f;
    QTest::newRow("at the width") << 200 << 200 << 1.0f;
    QTest::newRow("beyond the width") << 200 << 450 << 1.0f;
    QTest::newRow("control narrower than a pixel") << 0 << 50 << 0.0f;
}

void tst_RecordPlayer::posFromXMapsTheControlsWidth()
{
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(float, pos);
    QAlarmRecordPlayerControl slider;
    slider.resize(width, 10);
    QCOMPARE(slider.PosFromX(x), pos);
}

// The users' slots read the value the control already took; a value pushed from outside while
// the operator drags is refused, and taken again after the release.
void tst_RecordPlayer::dragReportsPositionsAndHoldsOffOutsideValues()
{
    // The slider takes its parent's width of 200 px, which turns the x values 50, 150 and 100
    // below into 0.25, 0.75 and 0.5.
    QWidget parent;
    parent.resize(200, 100);
    auto *slider = new QAlarmRecordPlayerControl(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QList<QPair<QString, float>> heard;
    // Builds one slot per signal; each checks the control's value at the moment of the signal and
    // notes the order.
    const auto record = [&](const char *name) {
        return [&heard, slider, name](float pos) {
            QCOMPARE(slider->Value(), pos);
            heard.append({QString::fromLatin1(name), pos});
        };
    };
    connect(slider, &QAlarmRecordPlayerControl::SignalStart, this, record("start"));
    connect(slider, &QAlarmRecordPlayerControl::SignalValueChanged, this, record("value"));
    connect(slider, &QAlarmRecordPlayerControl::SignalEnd, this, record("end"));

    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    QVERIFY(slider->IsDragging());
    QCOMPARE(slider->SetValue(0.9f), -1);
    QCOMPARE(slider->Value(), 0.25f);
    // In a move no button changes, but the left one must be listed as held for it to count as part
    // of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 5), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));

    // The press and the release each report a value of their own, inside the start and end
    // signals.
    const QList<QPair<QString, float>> expected{{"start", 0.25f},
                                                {"value", 0.25f},
                                                {"value", 0.75f},
                                                {"value", 0.5f},
                                                {"end", 0.5f}};
    QCOMPARE(heard, expected);
    QVERIFY(!slider->IsDragging());
    QCOMPARE(slider->SetValue(0.1f), 0);
    QCOMPARE(slider->Value(), 0.1f);

    // The right button neither starts nor ends a drag.
    QTest::mousePress(slider, Qt::RightButton, Qt::NoModifier, QPoint(50, 5));
    QVERIFY(!slider->IsDragging());
}

// Both ends belong to the range; values just outside are refused, not clamped.
void tst_RecordPlayer::setValueRefusesValuesOutsideTheRange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("below 0") << -0.01f << -1;
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("1") << 1.0f << 0;
    QTest::newRow("above 1") << 1.01f << -1;
}

void tst_RecordPlayer::setValueRefusesValuesOutsideTheRange()
{
    QFETCH(float, value);
    QFETCH(int, result);
    QAlarmRecordPlayerControl slider;
    // 0.5 is none of the tested values, so a value left unchanged can be told from one that was
    // taken.
    slider.SetValue(0.5f);
    QCOMPARE(slider.SetValue(value), result);
    QCOMPARE(slider.Value(), result == 0 ? value : 0.5f);
}

// 101 * 0.5 = 50.5 gives 51 pixels, while 100 * 0.004 = 0.4 gives none.
void tst_RecordPlayer::playedPartIsRoundedToTheNearestPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("played");
    QTest::newRow("half of 101 rounds up") << 101 << 0.5f << 51;
    QTest::newRow("nothing played") << 101 << 0.0f << 0;
    QTest::newRow("all played") << 101 << 1.0f << 101;
    QTest::newRow("just below a half pixel") << 100 << 0.004f << 0;
}

void tst_RecordPlayer::playedPartIsRoundedToTheNearestPixel()
{
    QFETCH(int, width);
    QFETCH(float, value);
    QFETCH(int, played);
    QAlarmRecordPlayerControl slider;
    slider.resize(width, 10);
    slider.SetValue(value);
    const QImage image = slider.grab().toImage();
    int blue = 0;
    // Counts the pixels in the played colour along row 5, halfway down the 10 px control.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 5) == QColor(QStringLiteral("#0569FF")))
            ++blue;
    QCOMPARE(blue, played);
}

void tst_RecordPlayer::sliderDocksToItsParentsBottomEdge()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *slider = new QAlarmRecordPlayerControl(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The top edge is the parent's height less 10: 200 - 10 = 190, and 150 after the resize.
    QCOMPARE(slider->geometry(), QRect(0, 190, 300, 10));
    parent.resize(420, 160);
    QCOMPARE(slider->geometry(), QRect(0, 150, 420, 10));
    parent.hide();
    // Qt does not mark a child as hidden just because its parent is, so the slider has to hide
    // itself.
    QVERIFY(slider->isHidden());
    parent.show();
    QVERIFY(!slider->isHidden());
}
