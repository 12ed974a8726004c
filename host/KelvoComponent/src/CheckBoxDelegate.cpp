/*
 * Draws and toggles check boxes as a callback rules for each index, whatever the item's own
 * checkable flag says. Painting and hit testing both use initStyleOption, so a click is tested
 * against the box as it is drawn. A toggle only writes the check-state role; what follows from it
 * is left to those who listen to the model.
 */
#include "CheckBoxDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace KelvoComponent::Standin {

CheckBoxDelegate::CheckBoxDelegate(BoxOf boxOf, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_boxOf(std::move(boxOf))
{
}

void CheckBoxDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_boxOf(index) == Box::None) {
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
        return;
    }
    option->features |= QStyleOptionViewItem::HasCheckIndicator;
    const QVariant state = index.data(Qt::CheckStateRole);
    option->checkState = state.isValid() ? static_cast<Qt::CheckState>(state.toInt())
                                         : Qt::Unchecked;
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A false return leaves the event to the view, so a click on a box that cannot be toggled
    // still selects the row.
    if (!model || m_boxOf(index) != Box::Toggles || !(option.state & QStyle::State_Enabled)
        || !(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        QStyleOptionViewItem box(option);
        // The style finds the box's rectangle only in an option that has the check indicator set,
        // which this call does.
        initStyleOption(&box, index);
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect boxRect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box,
                                                    widget);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !boxRect.contains(mouse->pos()))
            return false;
        // The press and a double click are taken, so that only the release toggles.
        if (event->type() != QEvent::MouseButtonRelease)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default: return false;
    }
    // A partly checked box counts as not checked, so toggling it gives checked; so does a node
    // without any state.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace KelvoComponent::Standin
