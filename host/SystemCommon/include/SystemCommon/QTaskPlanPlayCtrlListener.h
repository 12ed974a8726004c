#pragma once
#include <SystemCommon/IPlayCtrlListener.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

// The host's play-control listener for a view that only shows live video with a close button:
// it answers every callback with 0 and turns the close button (PlayCtrlBtn_Close) into
// SignalCloseVideo(). GUI thread, as the play control calls it.
class SYSTEMCOMMON_EXPORT QTaskPlanPlayCtrlListener : public QObject, public IPlayCtrlListener
{
    Q_OBJECT
public:
    explicit QTaskPlanPlayCtrlListener(QObject *parent = nullptr);
    ~QTaskPlanPlayCtrlListener() override;

    int OnClick(int wndIndex, int x, int y, void *user) override;
    int OnDBClick(int wndIndex, int x, int y, void *user) override;
    int OnRClick(int wndIndex, int x, int y, void *user) override;
    int OnMouseSelected(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnBtnClick(int wndIndex, int btnCode, QWidget *playCtrl) override;
    int OnRealStreamResult(int wndIndex, int error, void *user) override;
    int OnAcceptDropEvent(const QByteArray *mimeData, intptr_t dragKind) override;
    int OnWndSwitched(int fromWnd, int toWnd, void *user) override;
    int OnMouseMove(int wndIndex, int left, int top, int right, int bottom, void *user) override;
    int OnMousePressed(int wndIndex, int x, int y, void *user) override;
    int OnMouseReleased(int wndIndex, int x, int y, void *user) override;

signals:
    void SignalCloseVideo();
};
