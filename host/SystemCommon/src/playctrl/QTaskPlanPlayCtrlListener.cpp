#include <SystemCommon/QTaskPlanPlayCtrlListener.h>

QTaskPlanPlayCtrlListener::QTaskPlanPlayCtrlListener(QObject *parent)
    : QObject(parent)
{
}

QTaskPlanPlayCtrlListener::~QTaskPlanPlayCtrlListener() = default;

int QTaskPlanPlayCtrlListener::OnBtnClick(int, int btnCode, QWidget *)
{
    if (btnCode == PlayCtrlBtn_Close)
        emit SignalCloseVideo();
    return 0;
}

int QTaskPlanPlayCtrlListener::OnClick(int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnDBClick(int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnRClick(int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnMouseSelected(int, int, int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnRealStreamResult(int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnAcceptDropEvent(const QByteArray *, intptr_t)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnWndSwitched(int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnMouseMove(int, int, int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnMousePressed(int, int, int, void *)
{
    return 0;
}
int QTaskPlanPlayCtrlListener::OnMouseReleased(int, int, int, void *)
{
    return 0;
}
