#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

// Colours the stand-in charts share: text and grid follow the widget's palette, which the
// module's style sheet sets per skin.
namespace SystemCommon {
namespace Standin {

inline QColor chartTextColour(const QWidget &chart)
{
    return chart.palette().color(QPalette::WindowText);
}

// The text colour, faint: empty rings and bars, grid lines.
inline QColor chartTrackColour(const QWidget &chart)
{
    QColor colour = chartTextColour(chart);
    colour.setAlpha(48);
    return colour;
}

constexpr int kChartTitleHeight = 22;

} // namespace Standin
} // namespace SystemCommon
