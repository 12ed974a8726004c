#include <TqGui/TqDropDown.h>

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace TqGUI {
namespace Standin {

void PlaceDropDown(const QWidget *box, QWidget *dropDown)
{
    const QPoint boxTop = box->mapToGlobal(QPoint(0, 0));
    QPoint at(boxTop.x(), boxTop.y() + box->height());
    if (const QScreen *screen = box->screen()) {
        const QRect available = screen->availableGeometry();
        const bool roomBelow = at.y() + dropDown->height() <= available.bottom() + 1;
        if (!roomBelow && boxTop.y() - dropDown->height() >= available.top())
            at.setY(boxTop.y() - dropDown->height());
        at.setX(std::max(available.left(),
                         std::min(at.x(), available.right() + 1 - dropDown->width())));
    }
    dropDown->move(at);
}

} // namespace Standin
} // namespace TqGUI
