#pragma once
#include "TqGuiGlobal.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace TqGUI {

// The client's dialog: a QDialog with the kit's own title bar (title text and a close button)
// above a central widget that the owner fills (a designer form is set up on
// GetCentralWidget()). The title bar's close button, Escape and a close request from the window
// system all call the virtual OnCloseBtmClicked, whose default rejects the dialog; an owner that
// must report every way out overrides it. GUI thread only.
class TQGUI_EXPORT TqDialog : public QDialog
{
    Q_OBJECT

public:
    // Dialog flags: kFrameless hides the window system's frame (the kit's title bar stands
    // instead and moves the dialog when dragged).
    enum DialogFlag { kFrameless = 0x1 };

    explicit TqDialog(QWidget *parent = nullptr, int dialogFlags = 0);
    ~TqDialog() override;

    // The widget below the title bar; owned by the dialog.
    QWidget *GetCentralWidget() const { return m_central; }
    // Puts a content widget made on GetCentralWidget() into it, filling it; the central widget
    // owns it from then on.
    void AddCentralWidget(QWidget *content);
    void SetTitle(const QString &title);
    QString GetTitle() const;
    // Whether closing fades the dialog out (on at first). This host's dialogs close at once
    // either way; the choice is kept for the owner to read back.
    void SetCloseAnimaEnable(bool enable) { m_closeAnima = enable; }
    bool IsCloseAnimaEnabled() const { return m_closeAnima; }

public slots:
    // The title bar's close button. Default: reject().
    virtual void OnCloseBtmClicked();

protected:
    // The dialog's outer layout: title bar, central widget, then whatever a subclass adds.
    QVBoxLayout *FrameLayout() const { return m_frameLayout; }

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *m_frameLayout; // on the dialog
    QWidget *m_titleBar;        // child of the dialog
    QLabel *m_title;            // child of the title bar
    QPushButton *m_closeButton; // child of the title bar
    QWidget *m_central;         // child of the dialog
    QPoint m_dragOffset;        // cursor to the dialog's corner while the bar is dragged
    bool m_dragging = false;
    bool m_closeAnima = true;
};

} // namespace TqGUI
