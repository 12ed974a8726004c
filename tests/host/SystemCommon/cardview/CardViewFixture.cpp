#include "CardViewFixture.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QMutex>
#include <QPixmap>
#include <QtTest>

#include <map>

CardViewFixture::CardViewFixture()
{
    view.InitLayout(0, 500, 120, false, false);
    view.SetMaxItemNum(18);
    view.resize(540, 400);
    connect(&view, &SystemCommon::CustomItemViewWidget::SignalDrawDataItem, this,
            &CardViewFixture::OnDrawDataItem);
}

bool CardViewFixture::Show()
{
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

void CardViewFixture::AddPage(const QList<int> &ids)
{
    for (int i = ids.size() - 1; i >= 0; --i) {
        QGraphicsItem *card = view.AddVariantItem(QVariant(ids.at(i)), {}, Buttons(), QString(), 0,
                                                  0, false);
        PlaceButtons(card);
    }
}

QList<int> CardViewFixture::Ids() const
{
    QList<int> ids;
    const QList<QGraphicsItem *> cards = view.GetGraphicsItems();
    for (QGraphicsItem *card : cards) {
        QVariant data;
        view.GetVariantItem(card, data);
        ids.append(data.toInt());
    }
    return ids;
}

QGraphicsItem *CardViewFixture::Card(int id) const
{
    const QList<QGraphicsItem *> cards = view.GetGraphicsItems();
    for (QGraphicsItem *card : cards) {
        QVariant data;
        if (view.GetVariantItem(card, data) && data.toInt() == id)
            return card;
    }
    return nullptr;
}

int CardViewFixture::SceneCards() const
{
    int count = 0;
    const QList<QGraphicsItem *> items = view.scene()->items();
    for (QGraphicsItem *item : items)
        count += item->parentItem() == nullptr;
    return count;
}

CustomItemBtn CardViewFixture::Record(QGraphicsItem *card, int index) const
{
    std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
    view.GetOperateBtnItem(card, buttons);
    for (const auto &entry : buttons) {
        if (entry.second.iIndex == index)
            return entry.second;
    }
    return CustomItemBtn();
}

QPoint CardViewFixture::ButtonPoint(QGraphicsItem *card, int index) const
{
    std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
    view.GetOperateBtnItem(card, buttons);
    for (const auto &entry : buttons) {
        if (entry.second.iIndex == index)
            return view.mapFromScene(entry.first->sceneBoundingRect().center());
    }
    return QPoint(-1, -1);
}

QPoint CardViewFixture::CardPoint(QGraphicsItem *card, const QPointF &inCard) const
{
    return view.mapFromScene(card->mapToScene(inCard));
}

void CardViewFixture::Mouse(QEvent::Type type, const QPoint &viewportPos)
{
    QWidget *viewport = view.viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::MouseButtons(button);
    QMouseEvent event(type, viewportPos, viewport->mapToGlobal(viewportPos), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

void CardViewFixture::Click(const QPoint &viewportPos)
{
    Mouse(QEvent::MouseButtonPress, viewportPos);
    Mouse(QEvent::MouseButtonRelease, viewportPos);
}

void CardViewFixture::Wheel(int angleDelta)
{
    QWidget *viewport = view.viewport();
    const QPoint centre = viewport->rect().center();
    QWheelEvent event(centre, viewport->mapToGlobal(centre), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

std::vector<CustomItemBtn> CardViewFixture::Buttons()
{
    CustomItemBtn toggle;
    toggle.iIndex = 0;
    toggle.vecPixmap = {Filled(Qt::white), Filled(Qt::blue)};
    toggle.bCheckable = true;
    CustomItemBtn handle;
    handle.iIndex = 1;
    handle.vecPixmap = {Filled(Qt::gray), Filled(Qt::green), Filled(Qt::darkGreen),
                        Filled(Qt::black)};
    return {toggle, handle};
}

QPixmap CardViewFixture::Filled(const QColor &colour, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

void CardViewFixture::OnDrawDataItem(QPainter *painter, QGraphicsItem *item)
{
    if (paintLock) {
        if (paintLock->tryLock())
            paintLock->unlock();
        else
            ++paintedUnderLock;
    }
    QVariant data;
    view.GetVariantItem(item, data);
    painted.append(data.toInt());
    PlaceButtons(item);
    if (extraPaint)
        extraPaint(painter, item);
}

void CardViewFixture::PlaceButtons(QGraphicsItem *card)
{
    std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
    view.GetOperateBtnItem(card, buttons);
    for (const auto &entry : buttons) {
        entry.first->setPos(entry.second.iIndex == 0 ? QPointF(5, 51) : QPointF(450, 48));
        entry.first->setVisible(entry.second.bShow);
    }
}
