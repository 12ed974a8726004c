#pragma once
#include <QPixmap>
#include <QWidget>

namespace TqGUI {
class TqCheckBox;
}

namespace VarnelUI {

// The settings popup behind the tab's settings buttons: two boxes that switch the host's alarm
// display state, "Stop Refresh" and "Stop link video popup". It keeps no state of its own; the
// host holds both switches, and every popup switches the same ones. Owners call RefreshState
// before each show, since another popup or the host may have switched them meanwhile.
// Without the host's display-status manager both boxes are unchecked and disabled.
// GUI thread only.
class VarnelConfig : public QWidget
{
    Q_OBJECT

public:
    explicit VarnelConfig(QWidget *parent = nullptr);
    ~VarnelConfig() override;

    // The boxes take the host's current state; this alone never switches the host.
    void RefreshState();

protected:
    void paintEvent(QPaintEvent *event) override;

protected slots:
    // A click on a box switches the host to the box's new state.
    void OnStopRefresh();
    void OnDisableLinkVideo();

private:
    void InitUi();

    QPixmap m_bgPixmap;                          // null when the skin has no picture
    TqGUI::TqCheckBox *chkStopRefresh = nullptr; // children of the popup
    TqGUI::TqCheckBox *chkDisableLinkVideo = nullptr;
};

} // namespace VarnelUI
