/*
 * Operates popup menus and modal dialogs while their own event loops hold up the calling code.
 * whenShown() is set up beforehand and polls from inside such a loop, with popupMenu() or
 * modalPlayer() as possible finders.
 */
#include "HandlingDialogs.h"

#include <SystemCommon/QAlarmEventPlayer.h>
#include <TqGui/TqCustomDialog.h>
#include <TqGui/TqMenu.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
    // Clicked last, so that the choice and the names are in place when the click's handlers run.
    custom->GetButton(QDialogButtonBox::Ok)->click();
}

void whenShown(QObject *scope, std::function<QWidget *()> find, std::function<void(QWidget *)> fn)
{
    auto *poll = new QTimer(scope); // a child of scope: goes with it
    QObject::connect(poll, &QTimer::timeout, poll, [poll, find, fn] {
        if (QWidget *widget = find()) {
            // Stopped before fn, which may run a nested event loop where a live timer would fire
            // again and call fn twice.
            poll->stop();
            poll->deleteLater();
            fn(widget);
        }
    });
    poll->start(10);
}

QWidget *popupMenu()
{
    // The cast gives null both when no popup is open and when the popup is of another class.
    return qobject_cast<TqGUI::TqMenu *>(QApplication::activePopupWidget());
}

QWidget *modalPlayer()
{
    return qobject_cast<QAlarmEventPlayer *>(QApplication::activeModalWidget());
}

} // namespace VarnelTest
