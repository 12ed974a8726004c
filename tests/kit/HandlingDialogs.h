#pragma once
#include <functional>

class QObject;
class QWidget;

namespace VarnelTest {

// Handles the running handling or batch dialog as the operator does: a handler's name where the
// field is empty, "Handled", then Confirm.
void ConfirmHandled(QWidget *dialog);

// Runs fn once the widget that find returns is there (a popup menu or a modal dialog running
// its loop). The watch ends with scope at the latest, so that it never reaches into a later test.
void whenShown(QObject *scope, std::function<QWidget *()> find, std::function<void(QWidget *)> fn);
// The recordings menu of a handling dialog's "View Replay" while it runs, or null.
QWidget *popupMenu();
// The host's record player while it runs modally, or null.
QWidget *modalPlayer();

} // namespace VarnelTest
