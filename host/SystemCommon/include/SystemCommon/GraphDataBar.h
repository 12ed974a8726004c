#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace SystemCommon {

namespace Standin {
class ChartReadback;
struct GraphState;
} // namespace Standin

// One bar of a bar list: a label, a bar filled by a part of a whole, and a text after it.
struct SingleBarParam
{
    QString strName;        // the label before the bar
    QString strText;        // the text after the bar
    int iIndex = 0;         // the bar's key: SetItemData replaces the bar of the same index
    int iTotal = 0;         // the whole; 0 draws an empty bar
    int iValue = 0;         // the filled part
    bool bShowRate = false; // the share is written inside the bar as well
    int iColorIndex = 0;    // picks the fill colour from the chart's palette (cyclic)
    int iNameWidth = 0;     // the width of the label column, in pixels
    int iBarWidth = 0;      // the width of the bar, in pixels
    int iRateScale = 100;   // the share is written out of this (100: a percentage)
};

enum LayoutType_e {
    Layout_Vertical = 0,   // one bar a row, top to bottom; the wheel scrolls rows that do not fit
    Layout_Horizontal = 1, // the bars side by side, left to right
};

// The client's bar list: a title and one labelled bar per item, in the order given. GUI
// thread only.
class SYSTEMCOMMON_EXPORT GraphDataBar : public QWidget
{
    Q_OBJECT

public:
    explicit GraphDataBar(QWidget *parent = nullptr);
    ~GraphDataBar() override;

    void SetTitle(const QString &title);
    // The gap between two bars, in pixels (default 10).
    void SetLayoutSpace(int space);
    // Shows exactly these bars, in this order, replacing those on show.
    void AddItems(const std::vector<SingleBarParam> &items, LayoutType_e layout);
    // Replaces the bar of the same index; an index not on show changes nothing.
    void SetItemData(const SingleBarParam &item);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class Standin::ChartReadback;
    std::unique_ptr<Standin::GraphState> d;
};

} // namespace SystemCommon
