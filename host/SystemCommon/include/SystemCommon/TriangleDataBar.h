#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace SystemCommon {

namespace Standin {
class ChartReadback;
struct TriangleState;
} // namespace Standin

// The axes of a line chart. The y axis runs from 0 in iYCount grid lines iYStep apart.
struct AxisData
{
    QVector<QString> vecXLabels; // one per x position, left to right
    int iXCount = 0;             // the number of x positions
    int iXLabelStep = 1;         // every n-th x label is written (1: all)
    QVector<QString> vecYLabels; // the y grid lines' labels; empty: their values
    int iYCount = 0;
    int iYStep = 0;
};

// One line of a line chart, keyed by its line index.
struct TriangleData
{
    QVector<int> vecValues; // one per x position, left to right
    QColor lineColor;
    QColor fillColor;         // invalid: nothing is filled under the line
    QColor pointColor;        // invalid: the points take the line colour
    bool bShowValues = false; // each point's value is written above it
    int iLineIndex = 0;
};

// The client's line chart: a title, axes and the lines handed over since the last
// SetAxisData; one line at a time can be highlighted. GUI thread only.
class SYSTEMCOMMON_EXPORT TriangleDataBar : public QWidget
{
    Q_OBJECT

public:
    explicit TriangleDataBar(QWidget *parent = nullptr);
    ~TriangleDataBar() override;

    void SetTitle(const QString &title);
    // New axes: every line goes, and so does the highlight.
    void SetAxisData(const AxisData &axis);
    // Shows the line, replacing one of the same line index.
    void SetLineData(const TriangleData &line);

    QSize sizeHint() const override;

public slots:
    // Highlights the line of that index (true), or ends its highlight (false).
    void OnLineSelect(int iLine, bool bSelect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class Standin::ChartReadback;
    std::unique_ptr<Standin::TriangleState> d;
};

} // namespace SystemCommon
