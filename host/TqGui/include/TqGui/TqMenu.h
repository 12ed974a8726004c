#pragma once
#include "TqGuiGlobal.h"

#include <QMenu>

namespace TqGUI {

// The client's menu: a QMenu that the client's style sheets address by this class.
class TQGUI_EXPORT TqMenu : public QMenu
{
    Q_OBJECT

public:
    explicit TqMenu(QWidget *parent = nullptr);
    explicit TqMenu(const QString &title, QWidget *parent = nullptr);
    ~TqMenu() override;
};

} // namespace TqGUI
