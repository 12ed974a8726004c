#pragma once
#include <SystemCommon/GraphDataBar.h>
#include <SystemCommon/RingDataBar.h>
#include <SystemCommon/TriangleDataBar.h>

#include <QColor>
#include <QMap>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// What each chart of the stand-in host was given and what its last paint drew, for the tests
// and the benchmarks; the real charts keep their state to themselves.
namespace SystemCommon {
namespace Standin {

struct RingState
{
    int value = 0;
    int total = 0;
    bool percentOnly = false;
    QString title;
    bool numInRadius = false;
    QColor shadowColor{66, 133, 244};
    QColor textColor; // invalid: the palette's text colour
    bool expand = false;
    QString valueTitle;
    QString restTitle;
    RingAreaType_e pressed = RingArea_None;

    // The last paint.
    int paints = 0;
    int drawnSpan16 = 0;     // the arc, in 1/16 degree, clockwise from the top
    QStringList drawnCentre; // the centre's lines, top to bottom
    QStringList drawnRows;   // the expand rows
};

struct GraphState
{
    QString title;
    int space = 10;
    LayoutType_e layout = Layout_Vertical;
    std::vector<SingleBarParam> items;
    int firstRow = 0;    // scrolled by the wheel
    int addCalls = 0;    // AddItems so far
    int updateCalls = 0; // SetItemData so far

    // The last paint: each bar drawn, in order.
    struct DrawnBar
    {
        int index = 0;
        QRect bar;
        int filledWidth = 0;
        QString name;
        QString text;
    };
    int paints = 0;
    std::vector<DrawnBar> drawn;
};

struct TriangleState
{
    QString title;
    AxisData axis;
    QMap<int, TriangleData> lines; // by line index
    int highlighted = -1;
    int axisCalls = 0; // SetAxisData so far

    // The last paint.
    int paints = 0;
    QStringList drawnXLabels;
    QStringList drawnYLabels;
    QMap<int, QPolygonF> drawnLines; // by line index
    int drawnHighlight = -1;
};

class ChartReadback
{
public:
    static const RingState &Of(const RingDataBar &chart) { return *chart.d; }
    static const GraphState &Of(const GraphDataBar &chart) { return *chart.d; }
    static const TriangleState &Of(const TriangleDataBar &chart) { return *chart.d; }
};

} // namespace Standin
} // namespace SystemCommon
