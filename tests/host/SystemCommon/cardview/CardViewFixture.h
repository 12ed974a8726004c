#pragma once
#include <SystemCommon/CustomItemViewWidget.h>

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <functional>
#include <vector>

class QMutex;

// A card view of 540 x 400 with cards of 500 x 120 and at most 18 of them, each carrying an int
// id as its data and a select toggle (index 0) and a handle button (index 1). Like the alarm
// list's painter, the fixture shows the toggle at (5, 51) and the handle button at (450, 48);
// it does so as each card is added, so that clicks do not wait for a paint.
class CardViewFixture : public QObject
{
    Q_OBJECT

public:
    CardViewFixture();

    bool Show();                         // shown and exposed
    void AddPage(const QList<int> &ids); // from the last id to the first
    QList<int> Ids() const;              // of the cards on show, in display order
    QGraphicsItem *Card(int id) const;
    int SceneCards() const; // top-level items still in the scene
    CustomItemBtn Record(QGraphicsItem *card, int index) const;

    QPoint ButtonPoint(QGraphicsItem *card, int index) const; // viewport coordinates
    QPoint CardPoint(QGraphicsItem *card, const QPointF &inCard) const;
    void Mouse(QEvent::Type type, const QPoint &viewportPos);
    void Click(const QPoint &viewportPos);
    void Wheel(int angleDelta);

    static std::vector<CustomItemBtn> Buttons();
    static QPixmap Filled(const QColor &colour, const QSize &size = QSize(24, 24));

    SystemCommon::CustomItemViewWidget view;
    QList<int> painted;          // ids, in paint order
    QMutex *paintLock = nullptr; // tried by the painter when set
    int paintedUnderLock = 0;    // paints that found paintLock taken
    std::function<void(QPainter *, QGraphicsItem *)> extraPaint;

private slots:
    void OnDrawDataItem(QPainter *painter, QGraphicsItem *item);

private:
    void PlaceButtons(QGraphicsItem *card);
};
