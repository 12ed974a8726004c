#pragma once
#include "UICommonModuleGlobal.h"

#include <TqGui/TqLineEdit.h>

namespace UICommonMdl {

// The client modules' line edit: a TqLineEdit that offers a clear button while it holds text.
class UICOMMONMODULE_EXPORT TqLineEditEx : public TqGUI::TqLineEdit
{
    Q_OBJECT

public:
    explicit TqLineEditEx(QWidget *parent = nullptr);
    ~TqLineEditEx() override;
};

} // namespace UICommonMdl
