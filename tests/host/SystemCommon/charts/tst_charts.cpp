// The host's chart widgets as the stand-in draws them: what each was given, what its last paint
// drew, and which part of the ring a click lands on.
#include <charts/ChartReadback.h>

#include <SystemCommon/GraphDataBar.h>
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <QSignalSpy>
#include <QtTest>

using SystemCommon::GraphDataBar;
using SystemCommon::RingAreaType_e;
using SystemCommon::RingDataBar;
using SystemCommon::SingleBarParam;
using SystemCommon::TriangleDataBar;
using SystemCommon::Standin::ChartReadback;

namespace {

// The text is built from the numbers, so 3 of 10 reads "3/10". With the bar width fixed at 160,
// the filled part can be worked out by hand: 5 of 10 fills 80 pixels, and so does 2 of 4.
SingleBarParam makeBar(int index, int value, int total, const QString &name)
{
    SingleBarParam bar;
    bar.strName = name;
    bar.strText = QStringLiteral("%1/%2").arg(value).arg(total);
    bar.iIndex = index;
    bar.iValue = value;
    bar.iTotal = total;
    bar.iNameWidth = 80;
    bar.iBarWidth = 160;
    return bar;
}

// The index is the key under which the readback lists the line, and OnLineSelect names a line by
// it too.
SystemCommon::TriangleData makeLine(int index, const QVector<int> &values)
{
    SystemCommon::TriangleData line;
    line.iLineIndex = index;
    line.vecValues = values;
    line.lineColor = Qt::blue;
    return line;
}

} // namespace

// The tests build widgets that are never shown, so grab() is what makes them paint. The drawn
// fields of the readback describe the last paint, so a check of them must follow a grab() made
// after the latest change.
class tst_Charts : public QObject
{
    Q_OBJECT

private slots:
    void ringDrawsItsShare_data();
    void ringDrawsItsShare();
    void ringClickNamesThePartPressedAndReleased_data();
    void ringClickNamesThePartPressedAndReleased();
    void barsShowExactlyTheLastItemsGiven();
    void itemDataReplacesOnlyTheBarOfItsIndex();
    void barsThatDoNotFitAreReachedByTheWheel();
    void axesStartANewDrawingAndLinesAreKeyedByIndex();
    void lineSelectionHighlightsUntilThatLineIsReleased();
};

// Spans are in sixteenths of a degree, so a full ring is 360 * 16 = 5760. The share is taken of
// that: 3 of 10 gives 1728 and 1 of 3 gives 1920.
void tst_Charts::ringDrawsItsShare_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("numInRadius");
    QTest::addColumn<bool>("percentOnly");
    QTest::addColumn<int>("span16");
    QTest::addColumn<QStringList>("centre");
    QTest::newRow("3 of 10") << 3 << 10 << false << false << 1728 << QStringList{"30%", "3/10"};
    // A total of zero has no share to compute. The ring must stay empty and read 0% instead of
    // dividing by zero.
    QTest::newRow("nothing of nothing")
        << 0 << 0 << false << false << 0 << QStringList{"0%", "0/0"};
    // With the number in the radius, the total comes first and the two usual texts follow it.
    QTest::newRow("total in the centre")
        << 3 << 10 << true << false << 1728 << QStringList{"10", "30%", "3/10"};
    QTest::newRow("share only") << 1 << 3 << false << true << 1920 << QStringList{"33%"};
    // The arc is capped at 5760 while the texts are not: 12 of 10 would give 6912, but the centre
    // still reads 120%.
    QTest::newRow("more than the whole fills the ring")
        << 12 << 10 << false << false << 5760 << QStringList{"120%", "12/10"};
}

void tst_Charts::ringDrawsItsShare()
{
    QFETCH(int, value);
    QFETCH(int, total);
    QFETCH(bool, numInRadius);
    QFETCH(bool, percentOnly);
    QFETCH(int, span16);
    QFETCH(QStringList, centre);
    RingDataBar ring;
    ring.resize(200, 200);
    ring.SetNumInRadius(numInRadius);
    ring.SetData(value, total, percentOnly);
    // Painting fills in drawnSpan16 and drawnCentre, so this has to come before they are compared.
    ring.grab();
    const auto &state = ChartReadback::Of(ring);
    QCOMPARE(state.value, value);
    QCOMPARE(state.total, total);
    QCOMPARE(state.drawnSpan16, span16);
    QCOMPARE(state.drawnCentre, centre);
}

// The ring is 200 high, so the rows begin at y 164: y 172 lies in the first and y 192 in the
// second. Both points of a row are in widget coordinates.
void tst_Charts::ringClickNamesThePartPressedAndReleased_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("area"); // -1: no click
    // A 210 x 200 ring with its expand rows: title 0-21, the rows the last 36 pixels.
    QTest::newRow("centre") << QPoint(105, 90) << QPoint(105, 90)
                            << int(SystemCommon::RingArea_Ring);
    QTest::newRow("title") << QPoint(105, 10) << QPoint(105, 10)
                           << int(SystemCommon::RingArea_Title);
    QTest::newRow("first row") << QPoint(105, 172) << QPoint(105, 172)
                               << int(SystemCommon::RingArea_Value);
    QTest::newRow("second row") << QPoint(105, 192) << QPoint(105, 192)
                                << int(SystemCommon::RingArea_Rest);
    // Press and release must hit the same part. Dragging from one part to another counts for
    // neither.
    QTest::newRow("pressed on the ring, released on the title")
        << QPoint(105, 90) << QPoint(105, 10) << -1;
    // The point is below the title and above the rows, but outside the circle, so the hit test
    // must go by the ring's shape and not by its bounding box.
    QTest::newRow("corner beside the ring") << QPoint(2, 40) << QPoint(2, 40) << -1;
}

void tst_Charts::ringClickNamesThePartPressedAndReleased()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, area);
    RingDataBar ring;
    ring.setFixedSize(210, 200);
    ring.SetExpand(true);
    ring.SetExpandTitle(QStringLiteral("Handled"), QStringLiteral("Unhandled"));
    ring.SetData(3, 10, false);
    // The spy records only what is emitted after it is made, so it has to exist before the press.
    QSignalSpy clicks(&ring, &RingDataBar::SignalMouseClicked);
    QTest::mousePress(&ring, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(&ring, Qt::LeftButton, Qt::NoModifier, release);
    if (area < 0) {
        QCOMPARE(clicks.count(), 0);
        return;
    }
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(int(clicks.first().first().value<RingAreaType_e>()), area);
    ring.grab();
    // The second row is the remainder, 10 - 3 = 7, and each title is followed by its number.
    QCOMPARE(ChartReadback::Of(ring).drawnRows, (QStringList{"Handled 3", "Unhandled 7"}));
}

void tst_Charts::barsShowExactlyTheLastItemsGiven()
{
    GraphDataBar chart;
    chart.resize(500, 400);
    chart.SetLayoutSpace(15);
    chart.AddItems({makeBar(1, 3, 10, "Tripwire"), makeBar(2, 0, 4, "Intrusion"),
                    makeBar(3, 4, 4, "Loss")},
                   SystemCommon::Layout_Vertical);
    // The second call replaces the first set instead of adding to it. Index 1 was Tripwire and is
    // now Intrusion, so a bar left over from the first call would show up in the size or the
    // names.
    chart.AddItems({makeBar(1, 5, 10, "Intrusion"), makeBar(2, 0, 0, "Loss")},
                   SystemCommon::Layout_Vertical);
    chart.grab();
    const auto &drawn = ChartReadback::Of(chart).drawn;
    QCOMPARE(int(drawn.size()), 2);
    QCOMPARE(drawn[0].name, QString("Intrusion"));
    QCOMPARE(drawn[0].text, QString("5/10"));
    // Half of the 160 pixel bar, as 5 is half of 10.
    QCOMPARE(drawn[0].filledWidth, 80);
    QCOMPARE(drawn[1].name, QString("Loss"));
    // This bar is 0 of 0, so the fill must cope with a zero total.
    QCOMPARE(drawn[1].filledWidth, 0);
    // One row below the other, the layout space apart.
    QVERIFY(drawn[1].bar.top() - drawn[0].bar.bottom() > 15);
}

void tst_Charts::itemDataReplacesOnlyTheBarOfItsIndex()
{
    GraphDataBar chart;
    chart.resize(500, 400);
    chart.AddItems({makeBar(1, 3, 10, "Tripwire"), makeBar(2, 0, 4, "Intrusion")},
                   SystemCommon::Layout_Vertical);
    chart.SetItemData(makeBar(2, 2, 4, "Intrusion"));
    // No bar on show has index 7. The call must neither add a bar nor change one, which the size
    // of 2 and the texts below confirm.
    chart.SetItemData(makeBar(7, 1, 1, "Not on show"));
    chart.grab();
    const auto &drawn = ChartReadback::Of(chart).drawn;
    QCOMPARE(int(drawn.size()), 2);
    QCOMPARE(drawn[0].text, QString("3/10"));
    QCOMPARE(drawn[1].text, QString("2/4"));
    QCOMPARE(drawn[1].filledWidth, 80);
}

// Ten bars are too many for a height of 120, so the paint draws only those that fit, and the wheel
// moves the first one drawn.
void tst_Charts::barsThatDoNotFitAreReachedByTheWheel()
{
    GraphDataBar chart;
    chart.resize(500, 120);
    std::vector<SingleBarParam> bars;
    for (int i = 1; i <= 10; ++i)
        bars.push_back(makeBar(i, i, 10, QStringLiteral("Type %1").arg(i)));
    chart.AddItems(bars, SystemCommon::Layout_Vertical);
    chart.grab();
    // This reference is kept over the later grabs, so the checks further down see the bars of the
    // newest paint.
    const auto &drawn = ChartReadback::Of(chart).drawn;
    QVERIFY(!drawn.empty());
    QVERIFY(drawn.size() < bars.size());
    // Every bar drawn lies inside the chart.
    QVERIFY(drawn.back().bar.bottom() < chart.height());
    // An angle delta of -120 is one notch of an ordinary wheel towards the user. It moves the list
    // by one bar, from index 1 to index 2.
    QWheelEvent down(QPointF(10, 60), chart.mapToGlobal(QPoint(10, 60)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart, &down);
    chart.grab();
    QCOMPARE(drawn.front().index, 2);
    // A new set of bars starts from the top again.
    chart.AddItems(bars, SystemCommon::Layout_Vertical);
    chart.grab();
    QCOMPARE(drawn.front().index, 1);
}

void tst_Charts::axesStartANewDrawingAndLinesAreKeyedByIndex()
{
    TriangleDataBar chart;
    chart.resize(400, 200);
    SystemCommon::AxisData axis;
    axis.vecXLabels = {"3-1", "3-2", "3-3", "3-4", "3-5", "3-6", "3-7"};
    axis.iXCount = 7;
    axis.iYCount = 5;
    // Five labels in steps of 10 run from 0 to 40, which makes 40 the highest value on the grid.
    axis.iYStep = 10;
    chart.SetAxisData(axis);
    chart.SetLineData(makeLine(0, {1, 2, 3, 4, 5, 6, 7}));
    chart.SetLineData(makeLine(1, {0, 0, 0, 0, 0, 0, 40}));
    chart.SetAxisData(axis);
    chart.SetLineData(makeLine(0, {40, 0, 0, 0, 0, 0, 0}));
    chart.grab();
    const auto &state = ChartReadback::Of(chart);
    QCOMPARE(state.lines.keys(), QList<int>{0});
    QCOMPARE(state.drawnXLabels, QStringList(axis.vecXLabels.toList()));
    QCOMPARE(state.drawnYLabels, (QStringList{"0", "10", "20", "30", "40"}));
    const QPolygonF points = state.drawnLines.value(0);
    QCOMPARE(points.size(), 7);
    // 40 is the top grid line, 0 the bottom one: the first point stands above the others.
    QVERIFY(points[0].y() < points[1].y());
    // Equal values must land at equal heights, whatever their place along the x axis.
    QCOMPARE(points[1].y(), points[6].y());
}

void tst_Charts::lineSelectionHighlightsUntilThatLineIsReleased()
{
    TriangleDataBar chart;
    chart.resize(400, 200);
    chart.SetLineData(makeLine(0, {1, 1, 1, 1, 1, 1, 1}));
    chart.SetLineData(makeLine(2, {2, 2, 2, 2, 2, 2, 2}));
    chart.OnLineSelect(2, true);
    chart.OnLineSelect(0, false);
    chart.grab();
    QCOMPARE(ChartReadback::Of(chart).drawnHighlight, 2);
    chart.OnLineSelect(2, false);
    chart.grab();
    // -1 stands for no highlighted line.
    QCOMPARE(ChartReadback::Of(chart).drawnHighlight, -1);
}

// The macro supplies main() with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_Charts)
#include "tst_charts.moc"
