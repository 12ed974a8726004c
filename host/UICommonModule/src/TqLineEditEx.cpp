#include <UICommonModule/TqLineEditEx.h>

namespace UICommonMdl {

TqLineEditEx::TqLineEditEx(QWidget *parent)
    : TqGUI::TqLineEdit(parent)
{
    setClearButtonEnabled(true);
}

TqLineEditEx::~TqLineEditEx() = default;

} // namespace UICommonMdl
