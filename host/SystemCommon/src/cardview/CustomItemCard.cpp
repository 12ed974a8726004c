#include "cardview/CustomItemCard.h"

#include <TqGui/TqSimpleTextItem.h>

#include <QGraphicsPixmapItem>
#include <QPainter>

#include <utility>

namespace SystemCommon {

namespace {

void showState(QGraphicsPixmapItem *item, const CustomItemBtn &record)
{
    if (record.iState >= 0 && static_cast<size_t>(record.iState) < record.vecPixmap.size())
        item->setPixmap(record.vecPixmap[static_cast<size_t>(record.iState)]);
}

} // namespace

CustomItemCard::CustomItemCard(const QSizeF &size, const std::vector<CustomItemBtn> &buttons,
                               PaintHook hook)
    : m_size(size)
    , m_paintHook(std::move(hook))
{
    for (auto &text : m_texts)
        text = new TqGUI::TqSimpleTextItem(this);
    m_buttons.reserve(buttons.size());
    for (const CustomItemBtn &record : buttons) {
        auto *item = new QGraphicsPixmapItem(this);
        item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
        item->setVisible(false);
        showState(item, record);
        m_buttons.push_back(Button{item, record});
    }
}

CustomItemCard::~CustomItemCard() = default;

void CustomItemCard::SetSize(const QSizeF &size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
}

QRectF CustomItemCard::CardRect() const
{
    return QRectF(pos(), m_size);
}

QVariant &CustomItemCard::Data()
{
    return m_data;
}

void CustomItemCard::SetData(const QVariant &data)
{
    m_data = data;
    update();
}

const std::vector<QPixmap> &CustomItemCard::Pictures() const
{
    return m_pictures;
}

bool CustomItemCard::PicturesLoaded() const
{
    return m_picturesLoaded;
}

void CustomItemCard::SetPictures(std::vector<QPixmap> pictures, bool loaded)
{
    m_pictures = std::move(pictures);
    m_picturesLoaded = loaded;
    update();
}

TqGUI::TqSimpleTextItem *CustomItemCard::TextItem(int index) const
{
    return index >= 0 && index < TextItemCount ? m_texts[static_cast<size_t>(index)] : nullptr;
}

std::vector<CustomItemCard::Button> &CustomItemCard::Buttons()
{
    return m_buttons;
}

CustomItemCard::Button *CustomItemCard::FindButton(int index)
{
    for (Button &button : m_buttons) {
        if (button.record.iIndex == index)
            return &button;
    }
    return nullptr;
}

CustomItemCard::Button *CustomItemCard::ButtonAt(const QPointF &scenePos)
{
    for (Button &button : m_buttons) {
        if (button.item->isVisible() && button.item->contains(button.item->mapFromScene(scenePos)))
            return &button;
    }
    return nullptr;
}

void CustomItemCard::SetButtonState(Button &button, int state)
{
    if (button.record.iState == state)
        return;
    button.record.iState = state;
    button.record.bChanged = true;
    showState(button.item, button.record);
    update();
}

bool CustomItemCard::IsSelected() const
{
    for (const Button &button : m_buttons) {
        if (button.record.bCheckable && button.record.iState != 0)
            return true;
    }
    return false;
}

QRectF CustomItemCard::boundingRect() const
{
    // One pixel beyond the card: a frame drawn along its last row and column is still
    // repainted with it.
    return QRectF(QPointF(0, 0), m_size).adjusted(0, 0, 1, 1);
}

QPainterPath CustomItemCard::shape() const
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

void CustomItemCard::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                           QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    m_paintHook(painter, this);
    painter->restore();
}

} // namespace SystemCommon
