#pragma once

class QWidget;

namespace VarnelTest {

// Handles the running handling or batch dialog as the operator does: a handler's name where the
// field is empty, "Handled", then Confirm.
void ConfirmHandled(QWidget *dialog);

} // namespace VarnelTest
