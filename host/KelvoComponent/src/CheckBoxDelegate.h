#pragma once
#include <QStyledItemDelegate>

#include <functional>

namespace KelvoComponent::Standin {

// The tree control's item delegate: it draws and toggles the check boxes as the control rules
// them, not as item flags say. A node without a check state of its own shows an unchecked box.
// The control thus writes nothing to its nodes to give them boxes: a tree of thousands of
// nodes takes them without a write to each.
class CheckBoxDelegate : public QStyledItemDelegate
{
public:
    enum class Box {
        None,    // no box
        Shown,   // a box the operator cannot change
        Toggles, // a box a click or the space key toggles
    };
    using BoxOf = std::function<Box(const QModelIndex &index)>;

    CheckBoxDelegate(BoxOf boxOf, QObject *parent);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // A toggle is written to the model as the check-state role, as a view's own toggle is.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    BoxOf m_boxOf;
};

} // namespace KelvoComponent::Standin
