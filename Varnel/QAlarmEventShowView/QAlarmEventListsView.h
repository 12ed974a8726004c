#pragma once
#include "AlarmConfirmQueue.h"
#include "HandleDlgEntry.h"
#include "AlarmEventFilter.h"
#include "AlarmEventPager.h"
#include "AlarmEventRecordList.h"

#include <SystemCommon/AlarmEventDef.h>

#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class AlarmSchemeManager;
class QGraphicsItem;
class QPainter;
class QTimer;
class Ui_QAlarmEventListsView;

namespace VarnelUI {

class QAlarmCommon;
class AlarmDayWatch;
class AlarmEventPage;
class QAlarmEventDataManage;
class QAlarmEventDayQuery;
class AlarmThumbnailLoader;
class AlarmTodayStatistics;
class ResourceManagerList;
class VarnelConfig;

// The real-time alarm event list of the tab (the main window's "wgtAlarmList"). It takes in
// every alarm event the feed hands over and keeps the newest 100, newest first (in order of
// arrival), each with its thumbnail; it keeps today's statistics per alarm type, publishes
// them once a second when they changed, and once a second redraws its page when the list
// changed and reports the number of its unhandled events to the host. While display refresh is
// stopped it still takes events in and publishes statistics, but neither redraws nor reports.
// At midnight it empties itself and reloads the statistics of the new day.
//
// The operator handles an event from its card (the handle button, a double-click) or from the
// live view's overlay in the modal handling dialog, and the checked events in the batch dialog.
// When the host's alarm scheme asks for it, a new event opens a non-modal handling dialog of
// its source and type (at most ten; the one of the oldest alarm goes first), which the event's
// disappearance closes and confirms. Single results wait at least five seconds in the
// confirmation queue and are written in one batch per five-second tick; batch results are
// written at once. Results that the pop-up of unhandled events or another client wrote update
// the cards and statistics without being written again.
//
// It shows the events that pass its type and device filters as picture cards, a page of 18 at
// a time; scrolling past the top or the bottom of the page turns to the page before or after.
// A new event, a filter change and a cleared list bring the first page back. In batch mode each
// unhandled card offers a select toggle, and the "All" box selects every unhandled event of the
// list, also those on other pages or hidden by the filters.
//
// GUI thread only; its day check and statistics re-query run on timer threads of their own,
// which report back by queued signals and are stopped before the list goes.
class QAlarmEventListsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxEvents = 100;
    static constexpr int kPageSize = 18;
    // The refresh cycle's period: a new event reaches its card at the next tick.
    static constexpr int kRefreshIntervalMs = 1000;

    explicit QAlarmEventListsView(QWidget *parent = nullptr);
    ~QAlarmEventListsView() override;

    // Once, right after construction: loads today's statistics and gives the device filter the
    // host's resource managers (borrowed).
    void InitDeviceCombo(ResourceManagerList *resourceManagers);
    // An event of the feed while display refresh runs, and while it is stopped.
    void AddAlarmEvent(const AlarmEvent_t &event);
    void AddAlarmEventNoRefresh(const AlarmEvent_t &event);
    // The host switched display refresh: false redraws at once and reports the unhandled count;
    // true changes nothing until the next event comes through AddAlarmEventNoRefresh.
    void SetRefreshStopped(bool stopped);
    // The live-view area was collapsed (true: the list offers its own settings button) or
    // expanded.
    void SetShrink(bool shrunk);

    // A copy of the listed events, newest first.
    QList<AlarmEventHandleInfo_t> GetAlarmList() const;

    // Reloads today's statistics from the host database and publishes them.
    void QueryAlarmStatistic(bool resetPage);
    // Publishes today's statistics, or reloads them when a count has gone below zero.
    void RefreshAlarmStatisticData();
    // 0 when the alarm time (seconds since the epoch) falls on today's date, else non-zero.
    static int CompareWithToday(int64_t alarmTime);

    // The handling dialogs that the host's schemes opened, by key; for the shell and tests.
    int OpenHandleDlgCount() const;
    // The confirmations waiting for the database.
    int ConfirmQueueSize() const { return m_confirmQueue.Size(); }

public slots:
    // Events the pop-up of unhandled events has written: the cards and statistics follow.
    void OnAlarmStatusChanged(const QList<AlarmEventHandleInfo_t> &list);
    // The live view's overlay handle button: the modal handling dialog.
    void OnConfirmAlarmEventMsg(const AlarmEventHandleInfo_t &info);

signals:
    // Today's statistics: alarm type -> (unhandled, handled).
    void SignalAlarmNumberChanged(const QMap<int, QPair<int, int>> &counts, bool bRefresh,
                                  bool bResetPage);
    // The day has changed; emitted on the day check's timer thread.
    void SignalClearDate();
    // A handled, confirmed or disappeared event.
    void SignalConfirmAlarmEvent(const AlarmEventHandleInfo_t &info);
    // The record stored for an event whose handling dialog its disappearance closed.
    void SignalUpdateAlarmInfo(const AlarmEventHandleInfo_t &info, const QString &userName);

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void OnDrawDataItem(QPainter *painter, QGraphicsItem *item);
    void OnDeviceOkClicked(const QSet<QPair<int64_t, int>> &devices);
    void OnDeviceCancelClicked();
    // Both carry a reference into the card, which the click may replace: they work on a copy.
    void OnBtnClick(int index, QVariant &data);
    void OnDoubleClick(QVariant &data);
    void OnBtnBatchHandleClick();
    void OnBtnHandleClick();
    void OnBtnCancelClick();
    void OnCheckAll();
    void OnBtnSettingClicked();
    void OnChkAllStateChanged(int state);
    void OnItemCheckStateChanged(const AlarmEventHandleInfo_t &info);
    void OnScrollValueChanged(int minimum, int maximum, int value);
    // The wheel turned past the end of the page (also of a page that fits the view).
    void OnWheelPastEnd(bool down);
    void OnCmbAlarmTypeChanged(const QString &text);
    void OnUpdateAlarmName(int alarmType, const QString &name);
    void OnClearCurDayDate();
    // A handling dialog's result (queued) or the host's report of a handling by another client.
    void OnHandleFinish(const AlarmEventHandleInfo_t &info, bool bHandled, bool bRemoveAlarm);
    void OnBatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list);
    // Thread-pool job: the database write of a batch; touches nothing of the list but its
    // own copy of the records and the write's result.
    void BatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list);
    // The host removed the device's alarms.
    void OnRemoveDevice(int result, int64_t deviceId);
    // The five-second tick of the confirmation queue.
    void OnUpdateAlarmDB();
    void HandleAddAlarmToList(const AlarmEvent_t &event);
    void AlarmDataConversion(const AlarmEvent_t &event, AlarmEventHandleInfo_t &info);

private slots:
    void OnThumbnailDecoded(qint64 key, const QString &path, const QImage &image);

private:
    void InitWidget();
    void InitAlarmTypeCombo();
    void AddAlarmTypeItem(int alarmType);
    void AppendAlarmTypeItem(int alarmType);
    // An event as taken in, before it is listed: opens, reloads or closes its source's dialog.
    void UpdateHandleAlarmDlg(const AlarmEventHandleInfo_t &info);
    // The modal handling dialog of the event.
    void ShowAlarmHandleDlg(const AlarmEventHandleInfo_t &info);
    void CloseAllHandleDlg();
    void EndDeviceAlarm(const QString &sourceKey, int type);
    void RemoveDeviceAlarm(const QString &sourceKey, int type);
    // Whether the host's scheme of the event's source and type asks for a handling dialog.
    bool SchemeWantsDialog(const AlarmEventHandleInfo_t &info) const;
    // Accepts and disconnects the dialog and deletes it later: it may be inside a loop of its own.
    void CloseHandleDlg(HandleAlarmEventDlg *dialog);
    // Shows (makes or reloads) the dialog of the oldest key waiting for it, one a turn of
    // m_dlgShowTimer: a dialog loads a full-size snapshot and a preview, so an alarm storm must
    // not load one per alarm on the GUI thread; dialogs evicted before their turn are never made.
    void ShowNextHandleDlg();
    // A result for an event: the card, the listed record and the stored record of its dialog
    // take it; today's statistics count it unless the list held the event handled already.
    void TakeResult(const AlarmEventHandleInfo_t &result);
    // The statistics published and, unless display refresh is stopped, the count reported.
    void AfterResults();
    // The confirmation queue's report: the events of failed results show unhandled (card,
    // listed and stored records, today's statistics) until a saved result shows them handled.
    void TakeWriteOutcome(const QList<AlarmEventHandleInfo_t> &failed,
                          const QList<AlarmEventHandleInfo_t> &saved);
    // Draws the page of the filtered list that begins at start.
    void RefreshListView(int start, int count);
    void ShowFirstPage();
    // Shows the page the move names and puts the bar where it says.
    void TurnPage(const AlarmEventPager::Move &move);
    // The type filter takes the type box's checks as they stand.
    void UpdateTypeFilter();
    // The number of listed events that pass the filters.
    int CountMatchedAlarms();
    // A card whose record still has the default thumbnail takes the one the list has loaded
    // since the card was made.
    void TakeLoadedPicture(QGraphicsItem *card, AlarmEventHandleInfo_t &info);
    void AddAlarmToList(const AlarmEvent_t &event);
    // Asks for the thumbnails whose picture file exists by now; false when at least one
    // thumbnail has come in since the last call.
    bool LoadAlarmPictures();
    void CountUnhandledAlarm();
    // CountUnhandledAlarm, then the count to the host.
    void ReportUnhandledAlarms();

    std::unique_ptr<Ui_QAlarmEventListsView> m_ui;
    // Qt child, deleted by hand in the destructor: its host listeners go before the members its
    // signals reach, rather than after them with the Qt children.
    QAlarmEventDataManage *m_dataManage = nullptr;
    QAlarmCommon *m_alarmCommon = nullptr; // Qt child
    QString m_userName;
    bool m_batchMode = false;
    // Qt child, deleted by hand in the destructor, together with the feed: the settings popup is
    // a window of its own and goes while the list it belongs to is still whole.
    VarnelConfig *m_config = nullptr;
    AlarmEventFilter m_filter; // the device and type filters
    QSet<int> m_comboTypes;
    int m_refreshTimerId = 0;
    bool m_listChanged = false;
    AlarmEventRecordList m_alarmList{kMaxEvents};
    int m_pageStart = 0;
    bool m_refreshing = false; // the list moves the bar itself: it draws or places a page
    bool m_statChanged = false;
    int m_unhandledNum = 0;
    bool m_refreshStopped = false;
    bool m_firstShow = true;
    bool m_picturesArrived = false; // since the last LoadAlarmPictures
    std::unique_ptr<QAlarmEventDayQuery> m_dayQuery;
    AlarmThumbnailLoader *m_thumbnails = nullptr; // Qt child
    std::unique_ptr<AlarmEventPage> m_page;       // the cards in wgtAlarmEventView
    // Both stopped and deleted first thing in the destructor, before what they use goes.
    std::unique_ptr<AlarmTodayStatistics> m_statistics;
    std::unique_ptr<AlarmDayWatch> m_dayWatch;

    QSharedPointer<AlarmSchemeManager> m_schemeManager;
    // The non-modal handling dialogs by key; taken before m_alarmList's lock, never after.
    mutable QMutex m_dlgMutex;
    QMap<QString, HandleDlgEntry> m_handleDlgs; // guarded by m_dlgMutex
    QStringList m_dlgsToShow;                   // keys whose dialog waits to be shown; GUI thread
    QTimer *m_dlgShowTimer = nullptr;           // Qt child
    QTimer *m_dbTimer = nullptr;                // Qt child
    AlarmConfirmQueue m_confirmQueue;           // GUI thread only
    // Events shown unhandled again because the write of their result failed, until a result
    // shows them handled. GUI thread only.
    QSet<int> m_heldBack;
    int m_batchWriteResult = -1; // written by BatchHandleFinish
};

} // namespace VarnelUI
