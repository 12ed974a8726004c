#pragma once
#include <QString>

class QWidget;

namespace VarnelUI {

// Applies the style sheet named after the widget's object name (objectName() + ".qss") from the
// host skin folder of the given module; a sheet that does not load leaves the widget as it is.
// Returns whether it loaded.
bool ApplySkinStyleSheet(QWidget *widget, const QString &module = QStringLiteral("VarnelUI"));

} // namespace VarnelUI
