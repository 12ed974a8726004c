#pragma once
#include <SystemCommon/QRealPlayCtrl.h>

// The live view's play control: the host's control with the windows' button bars and an
// extra-message container in every window for the alarm overlays. GUI thread only.
class QRealPlayCtrlWithEventInfo : public QRealPlayCtrl
{
    Q_OBJECT

public:
    explicit QRealPlayCtrlWithEventInfo(QWidget *parent = nullptr);
    ~QRealPlayCtrlWithEventInfo() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
