#include <UICommonModule/TqLineEditEx.h>

#include <QAction>
#include <QStyle>

namespace UICommonMdl {

// Qt's own clear button fades in and out with an animation that has no parent and deletes
// itself on its next step; a line edit destroyed before that step (a dialog closed at once, a
// program that ends) leaves it behind for good. This one shows and hides without a fade.
TqLineEditEx::TqLineEditEx(QWidget *parent)
    : TqGUI::TqLineEdit(parent)
{
    QAction *clear = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                               QLineEdit::TrailingPosition); // child of the line edit
    clear->setVisible(false);
    connect(clear, &QAction::triggered, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
}

TqLineEditEx::~TqLineEditEx() = default;

} // namespace UICommonMdl
