#pragma once
#include <QString>

namespace VarnelUI {

// The name of the operator logged in to the host, as its user-info provider gives it (read
// bounded to its field, as UTF-8); "" without a provider. Any thread.
QString ReadOperatorName();

} // namespace VarnelUI
