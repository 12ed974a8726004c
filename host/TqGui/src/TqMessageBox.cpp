#include <TqGui/TqMessageBox.h>

#include "TqMessageBoxStandin.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace TqGUI {

namespace {

struct MessageBoxState
{
    QVector<Standin::MessageBoxes::Shown> shown;
    bool answerAtOnce = false;
};

MessageBoxState &state()
{
    static MessageBoxState instance;
    return instance;
}

} // namespace

int TqMessageBox::ShowInformation(QWidget *parent, const QString &title, const QString &text,
                                  int buttons)
{
    state().shown.append(Standin::MessageBoxes::Shown{title, text});
    // On the heap: the parent may go while the box's loop runs, and takes the box with it.
    auto *box = new QMessageBox(QMessageBox::Information, title, text,
                                QMessageBox::StandardButtons(buttons), parent);
    const QPointer<QMessageBox> guard(box);
    box->setObjectName(QStringLiteral("TqMessageBox"));
    // Text from outside (a device name, a path) is shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    if (state().answerAtOnce) {
        QTimer::singleShot(0, box, [box] {
            const QList<QAbstractButton *> boxButtons = box->buttons();
            if (boxButtons.isEmpty())
                box->done(QMessageBox::NoButton);
            else
                boxButtons.first()->click();
        });
    }
    const int answer = box->exec();
    delete guard.data();
    return answer;
}

namespace Standin {

QVector<MessageBoxes::Shown> MessageBoxes::ShownBoxes()
{
    return state().shown;
}

void MessageBoxes::ClearShown()
{
    state().shown.clear();
}

void MessageBoxes::SetAnswerAtOnce(bool on)
{
    state().answerAtOnce = on;
}

} // namespace Standin

} // namespace TqGUI
