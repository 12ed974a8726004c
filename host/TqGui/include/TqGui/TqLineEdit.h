#pragma once
#include "TqGuiGlobal.h"

#include <QLineEdit>
#include <QPointer>

class QLabel;

namespace TqGUI {

// The client's line edit, with an error hint: a short red text that the owner shows next to the
// field when its input is wrong and hides again. GUI thread only.
class TQGUI_EXPORT TqLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Where the hint shows, relative to the field.
    enum HintPosition { HintBelow = 0, HintAbove = 1, HintRight = 2 };

    explicit TqLineEdit(QWidget *parent = nullptr);
    explicit TqLineEdit(const QString &text, QWidget *parent = nullptr);
    ~TqLineEdit() override;

    // Shows the hint with text at position, or hides it (text and position are then unused).
    void showErrorHint(bool show, const QString &text = QString(), int position = HintBelow);
    bool IsErrorHintShown() const { return m_hintShown; }
    QString ErrorHintText() const;

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void PlaceHint();

    bool m_hintShown = false;
    int m_hintPosition = HintBelow;
    QPointer<QLabel> m_hint; // child of the field's window, made on first use
};

} // namespace TqGUI
