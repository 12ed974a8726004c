#pragma once
#include "UICommonModuleGlobal.h"

#include <TqGui/TqDialog.h>

#include <QString>

class QPropertyAnimation;

namespace UICommonMdl {

// The client's slide-in panel: a frameless modal dialog as high as its parent that slides in
// over the parent's right edge and out again. It has the kit's title bar with a close button
// and a central widget that takes the caller's form. The panel never closes itself on its close
// button (or Escape): it only says so, and its owner decides.
//
// Showing and hiding:
// - AnimaShow(true) slides the panel in; once it is in, the panel counts as shown and
//   SignalAnimationFinished() is emitted.
// - AnimaShow(false) stops showing it at once (IsShown() false), slides it out and always ends
//   with SignalAnimationFinished(): also when the panel was hidden already (then the signal
//   comes from the event loop, as after an animation) or still sliding in. After the signal the
//   panel is hidden, which ends a modal loop (exec) that its owner has not ended itself.
// - DirectShow(true / false) shows or hides the panel at once, without animation and without
//   the signal.
// GUI thread only.
class UICOMMONMODULE_EXPORT CFloatDialog : public TqGUI::TqDialog
{
    Q_OBJECT

public:
    explicit CFloatDialog(QWidget *parent = nullptr);
    ~CFloatDialog() override;

    // GetCentralWidget() takes the caller's form. The panel's width in pixels (its height
    // follows the parent's).
    void SetFixWidth(int width);
    // The central widget's style sheet.
    void SetCentralWidgetStyle(const QString &styleSheet);

    void AnimaShow(bool show);
    // Whether the panel has slid in (or was shown at once) and no hiding has started since.
    bool IsShown() const;
    void DirectShow(bool show);

    // The close button and Escape: SignalBtnCloseClicked().
    void OnCloseBtmClicked() override;

signals:
    void SignalAnimationFinished();
    void SignalBtnCloseClicked();
    // The panel was given another parent widget: its owner's geometry no longer applies, and
    // the owner may let it go.
    void SignalParentChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Where the panel stands when it is in (show) or out, in the coordinates of its window.
    QPoint SlidePosition(bool in) const;
    void FollowParent();
    void OnSlideFinished();

    QPropertyAnimation *m_slide = nullptr; // Qt child
    bool m_shown = false;
    bool m_slidingIn = false;
    int m_request = 0; // counts the show and hide requests
};

} // namespace UICommonMdl
