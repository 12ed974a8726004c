#pragma once
#include <SystemCommon/CustomItemBtn.h>

#include <QGraphicsItem>
#include <QPixmap>
#include <QSizeF>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

class QGraphicsPixmapItem;
namespace TqGUI {
class TqSimpleTextItem;
}

namespace SystemCommon {

// One card of the card view: the caller's data, the pictures it shows, its buttons and its
// text items (children of the card, so they lie over what the card paints). The card paints
// nothing itself: paint() hands the painter, in card coordinates, to the view's hook. GUI thread
// only.
class CustomItemCard : public QGraphicsItem
{
public:
    using PaintHook = std::function<void(QPainter *, QGraphicsItem *)>;

    struct Button
    {
        QGraphicsPixmapItem *item; // child of the card
        CustomItemBtn record;
    };

    static constexpr int TextItemCount = 3;

    // Buttons start hidden, with the image of their state.
    CustomItemCard(const QSizeF &size, const std::vector<CustomItemBtn> &buttons, PaintHook hook);
    ~CustomItemCard() override;

    void SetSize(const QSizeF &size);
    QRectF CardRect() const; // in the card's parent's (the scene's) coordinates

    QVariant &Data();
    void SetData(const QVariant &data);

    const std::vector<QPixmap> &Pictures() const;
    bool PicturesLoaded() const;
    void SetPictures(std::vector<QPixmap> pictures, bool loaded);

    TqGUI::TqSimpleTextItem *TextItem(int index) const; // null when out of range

    std::vector<Button> &Buttons();
    Button *FindButton(int index);             // by CustomItemBtn::iIndex
    Button *ButtonAt(const QPointF &scenePos); // a shown button under the point
    // Shows the state's image and flags the change for the painter.
    void SetButtonState(Button &button, int state);
    bool IsSelected() const; // a checkable button is on

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QSizeF m_size;
    PaintHook m_paintHook;
    QVariant m_data;
    std::vector<QPixmap> m_pictures;
    bool m_picturesLoaded = false;
    std::vector<Button> m_buttons;
    std::array<TqGUI::TqSimpleTextItem *, TextItemCount> m_texts{}; // children of the card
};

} // namespace SystemCommon
