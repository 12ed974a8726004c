#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

class QPainter;
struct VideoWndState;

// How one video window is drawn. There is no real video: a playing window shows a test pattern
// of colour bars that moves with the time, with its camera id, stream type and the time.
namespace VideoWndPainter {

struct Options
{
    int wndNumber = 1;      // window index + 1
    bool showNumber = true; // an empty window shows its number
    bool selected = false;
    QRect band;       // the drag rectangle to draw; empty: none
    qint64 nowMs = 0; // the time the pattern shows, ms since the epoch
};

// The bar colours; no other part of a window uses them.
const QVector<QColor> &PatternColours();

// Where the picture lies in a window of that size, after the scale mode of the state.
QRect PictureRect(const VideoWndState &state, const QRect &window);

void Paint(QPainter &painter, const QRect &window, const VideoWndState &state,
           const Options &options);

// The whole frame a playing window shows at nowMs, at its picture size (iPicWidth x
// iPicHeight), without what the window draws over it; null when the window does not play or its
// picture size is not one a frame can have.
QImage Frame(const VideoWndState &state, qint64 nowMs);

} // namespace VideoWndPainter
