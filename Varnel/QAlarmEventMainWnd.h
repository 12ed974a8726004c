#pragma once
#include <KelvoLogic/IKelvoLogicObserver.h>
#include <SystemCommon/AlarmEventDef.h>

#include <QList>
#include <QSize>
#include <QWidget>

#include <memory>

class Ui_QAlarmEventMainWnd;

namespace VarnelUI {

class AlarmListDetailDlg;
class QAlarmEventDataManage;
class ResourceManagerList;

// The alarm-centre tab: the statistics strip on top; below it the live-view area, the shrink bar
// and the alarm event list side by side. Built parentless by the tab provider and owned by the
// host. It opens the pop-up list of today's unhandled events on request and resets it when the
// day changes. GUI thread only.
class QAlarmEventMainWnd : public QWidget, public KelvoLogic::IKelvoLogicObserver
{
    Q_OBJECT

public:
    explicit QAlarmEventMainWnd(QWidget *parent = nullptr);
    ~QAlarmEventMainWnd() override;

    // The host's resource managers (borrowed), for the areas that look host modules up in them.
    void SetResourceManagerList(ResourceManagerList *resourceManagers);

    // The window is never registered with the device manager: both callbacks ignore the message.
    int OnLogicResponse(const KelvoLogic::LogicMessage &message) override;
    int OnLogicNotify(const KelvoLogic::LogicMessage &message) override;

protected slots:
    // Checked: the live-view area goes and the list offers its own settings button; unchecked:
    // it comes back at the width rule's size.
    void OnBtnShrinkBarClicked(bool bCheck);
    // Opens the pop-up list with the alarm type (-1: every type), the first page of today's
    // unhandled events and their total; returns once it has closed.
    void OnAlarmShow(int iAlarmType, QList<AlarmEventHandleInfo_t> &vecAlarmInfo, int ialarmNum);
    // The window's feed: an event while display refresh runs (queued), one while it is stopped
    // (at once), and the switch itself.
    void OnAlarmEventOccur(const AlarmEvent_t &event);
    void OnAlarmEventStopRefresh(const AlarmEvent_t &event);
    void OnfreshStatusChanged(bool stopped);
    // The day changed: an open or closed pop-up list shows every type, no cards and the new
    // day's count.
    void OnClearDate();

protected:
    // The live-view area follows the width rule unless the shrink box has hidden it.
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitConnect();
    // Fixes the live-view area's width for a window of the given size.
    void ApplyWidthRule(const QSize &window);
    // The ids of every device of the host into cond's device list.
    void GetAllDevice(AlarmQueryCondition &cond);

    std::unique_ptr<Ui_QAlarmEventMainWnd> m_ui;
    AlarmListDetailDlg *m_alarmListDetail
        = nullptr; // made by the first OnAlarmShow; deleted by the destructor
    QAlarmEventDataManage *m_dataManage = nullptr; // the window's own feed, a Qt child
};

} // namespace VarnelUI
