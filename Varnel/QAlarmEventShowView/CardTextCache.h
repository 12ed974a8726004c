#pragma once
#include <QHash>
#include <QPair>
#include <QStaticText>
#include <QString>

class QPainter;

namespace VarnelUI {

// What painting an alarm card would otherwise measure and lay out anew at every paint: texts
// cut to a width, and the lines the card painter draws itself. A page's cards are made anew
// whenever the page is drawn, so this is kept by text, not by card; it holds the texts of a few
// pages and forgets everything when it has more. Measures are those of the painter's font on
// its device. GUI thread only.
class CardTextCache
{
public:
    struct Cut
    {
        QString text; // the text, cut to fit with an ellipsis where it is too wide
        int width = 0;
    };

    // The text cut to fit maxWidth pixels, and its width.
    Cut Fit(const QPainter &painter, const QString &text, int maxWidth);
    int Width(const QPainter &painter, const QString &text);
    // Draws the text with its base line starting at (x, y), as QPainter::drawText does.
    void Draw(QPainter &painter, int x, int y, const QString &text);

private:
    static constexpr int kMaxEntries = 512;
    using Key = QPair<QPair<int, int>, QString>; // (device resolution, width), text

    static Key KeyOf(const QPainter &painter, int maxWidth, const QString &text);
    template <class Map>
    static void MakeRoom(Map &map)
    {
        if (map.size() >= kMaxEntries)
            map.clear();
    }

    QHash<Key, Cut> m_cuts;
    QHash<Key, QStaticText> m_lines;
};

} // namespace VarnelUI
