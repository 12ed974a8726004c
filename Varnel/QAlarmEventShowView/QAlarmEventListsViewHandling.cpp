// QAlarmEventListsView, continued: the handling dialogs, the handling results from every path,
// the confirmation queue and the device calls.
#include "QAlarmEventListsView.h"

#include "ui_QAlarmEventListsView.h"

#include "AlarmDayClock.h"
#include "AlarmTypeCodes.h"
#include "DeviceAlarmCalls.h"
#include "HandlingResult.h"
#include "ModalHandling.h"
#include "ModuleTable.h"
#include "QAlarmEventDataManage.h"
#include "AlarmEventPage.h"
#include "AlarmThumbnailLoader.h"
#include "AlarmTodayStatistics.h"

#include <KelvoLogic/IDeviceManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <TqGui/TqMessageNotify.h>
#include <TqGui/TqWaitDialogWatcher.h>

#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

namespace VarnelUI {

namespace {

constexpr int kMaxHandleDlgs = 10;
constexpr int kStreamType = 2;

void notify(const QString &text)
{
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->AddTextNotification(text);
}

} // namespace

// Counts entries, not windows: an event still waiting for its turn in ShowNextHandleDlg has an
// entry with a null dialog and is counted too.
int QAlarmEventListsView::OpenHandleDlgCount() const
{
    QMutexLocker lock(&m_dlgMutex);
    return m_handleDlgs.size();
}

// A missing scheme manager and a failed query both count as "no dialog", so UpdateHandleAlarmDlg
// then leaves the event alone.
bool QAlarmEventListsView::SchemeWantsDialog(const AlarmEventHandleInfo_t &info) const
{
    if (!m_schemeManager)
        return false;
    SchemeLinkQuery query;
    return m_schemeManager->QueryAlarmLink(info, query) == 0 && query.bLinkHandleDlg;
}

// Takes no lock itself, because several callers already hold m_dlgMutex. Null is accepted since an
// entry can be evicted or ended before its dialog was created. Deletion waits for the event loop,
// so the pointer stays valid until the caller has returned.
void QAlarmEventListsView::CloseHandleDlg(HandleAlarmEventDlg *dialog)
{
    if (!dialog)
        return;
    dialog->accept();
    dialog->ClosePreviewPlayer();
    disconnect(dialog, nullptr, this, nullptr);
    dialog->deleteLater();
}

// An info with action 1 stores or refreshes the event's entry and queues its key for
// ShowNextHandleDlg; other actions end the device's alarm, confirm the stored event and close its
// dialog. Both branches run only when the scheme links a handling dialog to the event.
void QAlarmEventListsView::UpdateHandleAlarmDlg(const AlarmEventHandleInfo_t &info)
{
    if (!SchemeWantsDialog(info))
        return;
    const QString key = HandleDlgKeys::KeyOf(info);
    if (info.iAction == 1) {
        QMutexLocker lock(&m_dlgMutex);
        if (!m_handleDlgs.contains(key)) {
            // Makes room before the new entry goes in: with ten entries held, one is taken out,
            // nine remain and the new event makes ten again. An event that already has an entry
            // evicts nothing.
            while (m_handleDlgs.size() >= kMaxHandleDlgs)
                CloseHandleDlg(m_handleDlgs.take(HandleDlgKeys::EvictionKey(m_handleDlgs)).dialog);
        }
        // Creates the entry with no dialog, or replaces the record of an existing one. The key is
        // queued at most once, so several updates before its turn show one dialog with the latest
        // record.
        m_handleDlgs[key].info = info;
        if (!m_dlgsToShow.contains(key))
            m_dlgsToShow.append(key);
        if (m_dlgShowTimer->isActive())
            return;
        // The first dialog after a quiet spell at once, the following ones (new or reloaded) in the
        // timer's pace.
        m_dlgShowTimer->start();
        // Released by hand because ShowNextHandleDlg locks the same mutex itself.
        lock.unlock();
        ShowNextHandleDlg();
        return;
    }

    // Comes before the entry is looked up, so the device's alarm is ended even when no dialog
    // entry exists for the event.
    EndDeviceAlarm(info.strSourceKey, info.iAlarmType);
    HandleDlgEntry entry;
    {
        QMutexLocker lock(&m_dlgMutex);
        if (!m_handleDlgs.contains(key))
            return;
        // The entry leaves the map under the lock and is worked on after it is released, so slots
        // reached by the signals below can use m_dlgMutex themselves.
        entry = m_handleDlgs.take(key);
    }
    // The stored record, unless the list holds the event handled by a path that bypassed it.
    AlarmEventHandleInfo_t stored = entry.info;
    AlarmEventHandleInfo_t listed;
    if (m_alarmList.TakeResult(stored, listed)) {
        TakeHandlingFields(stored, listed);
        m_listChanged = true;
    }
    emit SignalUpdateAlarmInfo(stored, m_userName);
    m_page->TakeResult(stored);
    m_confirmQueue.Enqueue(AlarmDayClock::CurrentDateTime(), stored);
    emit SignalConfirmAlarmEvent(stored);
    CloseHandleDlg(entry.dialog);
}

// Shows at most one dialog per call. Keys without an entry do not use up the turn: with A evicted
// and B waiting, one call drops A and shows B. An entry that already has a dialog gets it reloaded
// and raised instead of a second one.
void QAlarmEventListsView::ShowNextHandleDlg()
{
    QMutexLocker lock(&m_dlgMutex);
    while (!m_dlgsToShow.isEmpty()) {
        const auto it = m_handleDlgs.find(m_dlgsToShow.takeFirst());
        if (it == m_handleDlgs.end())
            continue; // evicted or closed before its turn
        HandleDlgEntry &entry = it.value();
        if (!entry.dialog) {
            entry.dialog = new HandleAlarmEventDlg(this); // a child; closed by CloseHandleDlg
            // A queued connection copies its arguments, which requires their types to be
            // registered with Qt's meta-type system first.
            RegisterAlarmEventMetaTypes();
            // Queued, so OnHandleFinish runs from the event loop and not inside the dialog's own
            // call, where it could close the dialog or ask for m_dlgMutex while it is held here.
            connect(entry.dialog.data(), &HandleAlarmEventDlg::SignalHandleFinish, this,
                    &QAlarmEventListsView::OnHandleFinish, Qt::QueuedConnection);
        }
        entry.dialog->SetAlarmInfo(entry.info, m_userName, kStreamType);
        entry.dialog->show();
        entry.dialog->raise();
        // The timer keeps running even if this was the last key. Only a later call that finds
        // nothing to show stops it, so an event arriving in between still waits for its turn.
        return;
    }
    m_dlgShowTimer->stop(); // nothing waits: the next dialog may come at once
}

// This dialog never enters m_handleDlgs, so it is neither counted by OpenHandleDlgCount nor
// evicted. Its result takes the same way through OnHandleFinish as that of the other dialogs.
void QAlarmEventListsView::ShowAlarmHandleDlg(const AlarmEventHandleInfo_t &info)
{
    // A child of the list: deleted below, or with the list when that goes inside the loop. The
    // result comes queued, after the dialog is gone.
    const QPointer<HandleAlarmEventDlg> dialog = new HandleAlarmEventDlg(this);
    if (ModalHandling::RunHandleDialog(dialog.data(), this, &QAlarmEventListsView::OnHandleFinish,
                                       Qt::QueuedConnection, info, m_userName))
        delete dialog.data();
}

void QAlarmEventListsView::OnConfirmAlarmEventMsg(const AlarmEventHandleInfo_t &info)
{
    ShowAlarmHandleDlg(info);
}

// Takes the outcome of one dialog in two steps: first the device or the dialog's entry is brought
// up to date, then a newly handled result goes to the list, the page, the statistics and the
// confirmation queue.
void QAlarmEventListsView::OnHandleFinish(const AlarmEventHandleInfo_t &info, bool bHandled,
                                          bool bRemoveAlarm)
{
    const QString key = HandleDlgKeys::KeyOf(info);
    if (bRemoveAlarm) {
        int64_t deviceId = 0;
        // Each early return in this branch leaves the dialog open and records nothing, not even a
        // handled state carried by the same info.
        if (!DeviceAlarmCalls::DeviceOfSourceKey(info.strSourceKey, deviceId))
            return;
        auto *deviceManager = ModuleTable::DeviceManager(); // borrowed from the host
        if (!deviceManager)
            return;
        if (!deviceManager->IsDeviceOnline(deviceId)) {
            notify(tr("Device offline, the operation is not supported."));
            return;
        }
        RemoveDeviceAlarm(info.strSourceKey, info.iAlarmType);
        QMutexLocker lock(&m_dlgMutex);
        if (m_handleDlgs.contains(key))
            CloseHandleDlg(m_handleDlgs.take(key).dialog);
    } else {
        QMutexLocker lock(&m_dlgMutex);
        const auto it = m_handleDlgs.find(key);
        if (it != m_handleDlgs.end()) {
            it->info = info;
            HandleAlarmEventDlg *dialog = it->dialog;
            // A hidden dialog is closed but its entry stays with the new result, so the end of the
            // alarm in UpdateHandleAlarmDlg still finds and confirms it. If the event is queued
            // again, ShowNextHandleDlg creates a new dialog.
            if (dialog && dialog->isHidden()) {
                CloseHandleDlg(dialog);
                it->dialog = nullptr;
            } else if (dialog) {
                // A scheme that cannot be read keeps the dialog as it is; the result still counts.
                SchemeLinkQuery query;
                if (m_schemeManager && m_schemeManager->QueryAlarmLink(info, query) == 0)
                    dialog->SetAlarmInfo(info, m_userName, kStreamType);
            }
        }
    }
    // Results that are not handled, or that arrive with bHandled set, have only refreshed the
    // dialog's entry and go no further.
    if (info.iHandleState != kHandleStateHandled || bHandled)
        return;
    if (info.iEventId == 0) {
        notify(tr("The alarm database did not store this event: its handling result cannot be "
                  "saved."));
        return;
    }
    TakeResult(info);
    // The view already shows the result, while the database write waits in the queue until
    // OnUpdateAlarmDB calls WriteDue.
    m_confirmQueue.Enqueue(AlarmDayClock::CurrentDateTime(), info);
    emit SignalConfirmAlarmEvent(info);
    AfterResults();
}

// Brings one result into everything that shows the event: page, today's count, list and dialog
// entry. It locks m_dlgMutex, so callers must not hold it.
void QAlarmEventListsView::TakeResult(const AlarmEventHandleInfo_t &result)
{
    if (result.iHandleState == kHandleStateHandled)
        m_heldBack.remove(result.iEventId);
    // Read before the list takes the result, or the old state would be lost. A listed, unhandled
    // event of today that gets the same handled result twice is counted the first time only; an
    // event missing from the list counts as not yet handled.
    int listedState = 0;
    const bool heldHandled = m_alarmList.StateOf(result.iEventId, listedState)
                             && listedState == kHandleStateHandled;
    m_page->TakeResult(result);
    if (result.iHandleState == kHandleStateHandled && !heldHandled
        && CompareWithToday(result.tAlarmTime) == 0)
        m_statistics->CountHandledEvent(result.iAlarmType);
    AlarmEventHandleInfo_t merged;
    m_alarmList.TakeResult(result, merged);
    QMutexLocker lock(&m_dlgMutex);
    const auto it = m_handleDlgs.find(HandleDlgKeys::KeyOf(result));
    // A matching key is not enough: the entry may hold a different event, whose handling fields
    // must not be overwritten.
    if (it != m_handleDlgs.end() && it->info.iEventId == result.iEventId)
        TakeHandlingFields(it->info, result);
}

// Kept out of TakeResult so that a loop over many results refreshes the statistics and reports the
// unhandled alarms once, at its end.
void QAlarmEventListsView::AfterResults()
{
    RefreshAlarmStatisticData();
    if (!m_refreshStopped)
        ReportUnhandledAlarms();
}

// Keeps the view in step with the database. m_heldBack holds the ids whose handled result could
// not be written: a first failure takes the result and its count back, a repeated one is skipped,
// and a later success applies the result again. Saved results that were never held back are
// already shown and need nothing.
void QAlarmEventListsView::TakeWriteOutcome(const QList<AlarmEventHandleInfo_t> &failed,
                                            const QList<AlarmEventHandleInfo_t> &saved)
{
    bool changed = false;
    for (const AlarmEventHandleInfo_t &result : failed) {
        if (result.iHandleState != kHandleStateHandled || m_heldBack.contains(result.iEventId))
            continue;
        m_heldBack.insert(result.iEventId);
        changed = true;
        int listedState = 0;
        // Must be read before TakeBackResult changes the state in the list.
        const bool listedUnhandled = m_alarmList.StateOf(result.iEventId, listedState)
                                     && listedState != kHandleStateHandled;
        // Counted handled when it was taken, unless the list held it unhandled all along.
        if (!listedUnhandled && CompareWithToday(result.tAlarmTime) == 0)
            m_statistics->CountHandlingUndone(result.iAlarmType);
        m_alarmList.TakeBackResult(result.iEventId);
        m_page->TakeBackResult(result.iEventId);
        // A later disappearance confirms what the list shows, never the unsaved result again.
        QMutexLocker lock(&m_dlgMutex);
        const auto it = m_handleDlgs.find(HandleDlgKeys::KeyOf(result));
        if (it != m_handleDlgs.end() && it->info.iEventId == result.iEventId)
            TakeBackHandling(it->info);
    }
    for (const AlarmEventHandleInfo_t &result : saved) {
        if (result.iHandleState != kHandleStateHandled || !m_heldBack.contains(result.iEventId))
            continue;
        // Also removes the id from m_heldBack, so a second report of the same success is skipped.
        TakeResult(result);
        changed = true;
    }
    if (changed)
        AfterResults();
}

// Takes in handled records without putting them into the confirmation queue, unlike
// OnHandleFinish. The shown page keeps its start position.
void QAlarmEventListsView::OnAlarmStatusChanged(const QList<AlarmEventHandleInfo_t> &list)
{
    for (const AlarmEventHandleInfo_t &record : list) {
        if (record.iHandleState != kHandleStateHandled || record.iEventId == 0)
            continue;
        TakeResult(record);
        emit SignalConfirmAlarmEvent(record);
    }
    RefreshListView(m_pageStart, kPageSize);
    AfterResults();
}

void QAlarmEventListsView::OnBtnHandleClick()
{
    // A child of the list: deleted below, or with the list when that goes inside the loop.
    const QPointer<BatchHandleAlarmEventDlg> dialog = new BatchHandleAlarmEventDlg(this);
    const QList<AlarmEventHandleInfo_t> checked = m_alarmList.CheckedRecords();
    if (checked.isEmpty()) {
        notify(tr("Check at least one event to be processed!"));
        delete dialog.data();
        return;
    }
    // Direct: the results are taken in and written inside the dialog's loop.
    if (!ModalHandling::RunBatchDialog(dialog.data(), this,
                                       &QAlarmEventListsView::OnBatchHandleFinish, m_userName,
                                       checked))
        return;
    delete dialog.data();
}

// Applies the batch to the view first, then writes it behind a wait dialog, and hands the records
// to the confirmation queue if the write fails.
void QAlarmEventListsView::OnBatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list)
{
    if (list.isEmpty())
        return;
    QList<AlarmEventHandleInfo_t> stored;
    for (const AlarmEventHandleInfo_t &record : list) {
        if (record.iEventId == 0)
            continue;
        stored.append(record);
        if (record.iHandleState == kHandleStateHandled) {
            // The lock ends with this block, before TakeResult locks the same mutex.
            QMutexLocker lock(&m_dlgMutex);
            const auto it = m_handleDlgs.find(HandleDlgKeys::KeyOf(record));
            SchemeLinkQuery query;
            if (it != m_handleDlgs.end() && it->dialog && m_schemeManager
                && m_schemeManager->QueryAlarmLink(record, query) == 0)
                it->dialog->SetAlarmInfo(record, m_userName, kStreamType);
        }
        TakeResult(record);
        emit SignalConfirmAlarmEvent(record);
    }
    // With five records of which two have event id 0, three are stored and the notice appears;
    // those three are still processed.
    if (stored.size() != list.size())
        notify(tr("The alarm database did not store some of these events: their handling "
                  "results cannot be saved."));
    AfterResults();
    // The list may be destroyed while the wait dialog runs, so this is checked before any member
    // is touched again.
    const QPointer<QAlarmEventListsView> self(this);
    // Preset so that a run that never reaches BatchHandleFinish reads neither as a success nor as
    // the previous batch's result.
    m_batchWriteResult = -1;
    TqGUI::TqSingleton<TqGUI::TqWaitDialogWatcher>::Instance()
        ->RunWithWaitDialog(this, &QAlarmEventListsView::BatchHandleFinish, stored, nullptr, this);
    if (!self)
        return;
    // What the database did not take waits in the queue and is tried again with it.
    if (m_batchWriteResult != 0 && m_batchWriteResult != QAlarmEventDataManage::kNoDatabase)
        m_confirmQueue.HoldBack(AlarmDayClock::CurrentDateTime(), stored);
    m_ui->chkAll->setCheckState(Qt::Unchecked);
}

// Runs under the wait dialog and leaves its result in the member, where OnBatchHandleFinish reads
// it afterwards.
void QAlarmEventListsView::BatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list)
{
    m_batchWriteResult = m_dataManage->BatchHandleAlarmInfoFinished(list);
}

void QAlarmEventListsView::OnUpdateAlarmDB()
{
    if (m_schemeManager) {
        // Starts as false, so a call that leaves it untouched reloads nothing. The queue below is
        // written whether or not there is a scheme manager.
        bool changed = false;
        m_schemeManager->IsSchemeChanged(changed);
        if (changed) {
            QueryAlarmStatistic(true);
            m_schemeManager->SetSchemeChanged(false);
        }
    }
    m_confirmQueue.WriteDue(AlarmDayClock::CurrentDateTime());
}

// Keys left in m_dlgsToShow need no clearing: ShowNextHandleDlg finds no entry for them and drops
// them.
void QAlarmEventListsView::CloseAllHandleDlg()
{
    QMutexLocker lock(&m_dlgMutex);
    for (const HandleDlgEntry &entry : qAsConst(m_handleDlgs))
        CloseHandleDlg(entry.dialog);
    m_handleDlgs.clear();
}

void QAlarmEventListsView::EndDeviceAlarm(const QString &sourceKey, int type)
{
    DeviceAlarmCalls::EndDeviceAlarm(sourceKey, type);
}

void QAlarmEventListsView::RemoveDeviceAlarm(const QString &sourceKey, int type)
{
    DeviceAlarmCalls::RemoveDeviceAlarm(sourceKey, type);
}

void QAlarmEventListsView::OnRemoveDevice(int result, int64_t deviceId)
{
    if (result != 0)
        return;
    const QList<qint64> removed = m_alarmList.RemoveDevice(deviceId);
    // Pending thumbnail loads of the removed records are cancelled, as their events are no longer
    // in the list.
    for (const qint64 key : removed)
        m_thumbnails->Cancel(key);
    QueryAlarmStatistic(true);
    // With fewer records the old start could lie past the end, for example at 40 when 25 are left,
    // so the view returns to the first page.
    m_pageStart = 0;
    ReportUnhandledAlarms();
    RefreshListView(0, kPageSize);
}

} // namespace VarnelUI
