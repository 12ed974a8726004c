#pragma once
#include <KelvoLogic/IKelvoLogicObserver.h>
#include <SystemCommon/AlarmEventDef.h>

#include <QWidget>

#include <memory>

class Ui_QAlarmEventMainWnd;

namespace VarnelUI {

class QAlarmEventDataManage;
class ResourceManagerList;

// The alarm-centre tab: the statistics strip on top; below it the live-view area, the shrink bar
// and the alarm event list side by side. Built parentless by the tab provider and owned by the
// host. GUI thread only.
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
    // The window's feed: an event while display refresh runs (queued), one while it is stopped
    // (at once), and the switch itself.
    void OnAlarmEventOccur(const AlarmEvent_t &event);
    void OnAlarmEventStopRefresh(const AlarmEvent_t &event);
    void OnfreshStatusChanged(bool stopped);

private:
    void InitConnect();

    std::unique_ptr<Ui_QAlarmEventMainWnd> m_ui;
    QAlarmEventDataManage *m_dataManage = nullptr; // the window's own feed, a Qt child
};

} // namespace VarnelUI
