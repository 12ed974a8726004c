#include "HandlingDialogs.h"

#include <TqGui/TqCustomDialog.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

namespace VarnelTest {

void ConfirmHandled(QWidget *dialog)
{
    auto *custom = qobject_cast<TqGUI::TqCustomDialog *>(dialog);
    if (!custom)
        return;
    if (auto *handled = dialog->findChild<QAbstractButton *>(QStringLiteral("radioHandled")))
        handled->setChecked(true);
    for (QLineEdit *handler : dialog->findChildren<QLineEdit *>()) {
        const QString name = handler->objectName();
        if ((name.startsWith(QLatin1String("edtHandlePerson")) || name == QLatin1String("edtPerson"))
            && handler->text().isEmpty())
            handler->setText(QStringLiteral("night shift"));
    }
    custom->GetButton(QDialogButtonBox::Ok)->click();
}

} // namespace VarnelTest
