/*
 * Takes alarm events in from the feed, keeps them as records and shows those that pass the filters
 * as cards. HandleAddAlarmToList updates dialogs, statistics and the record list but leaves the
 * cards alone: it sets m_statChanged and m_listChanged, which a later timerEvent tick turns into
 * one publication and one redraw. RefreshListView draws a page from copied records, with
 * m_refreshing set so that the scroll bar's own moves turn no page. Thumbnails come back from the
 * loader by record key. The constructor creates m_dataManage before its users and starts the
 * threads after both; the destructor stops the threads before it deletes m_dataManage.
 */
#include "QAlarmEventListsView.h"

#include "ui_QAlarmEventListsView.h"

#include "AlarmDayClock.h"
#include "AlarmDayWatch.h"
#include "AlarmEventCardPainter.h"
#include "AlarmEventPage.h"
#include "AlarmEventPager.h"
#include "AlarmThumbnailLoader.h"
#include "AlarmTodayStatistics.h"
#include "AlarmTypeCodes.h"
#include "OperatorName.h"
#include "QAlarmCommon.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "SkinStyle.h"
#include "VarnelConfig.h"

#include <KelvoComponent/CCurrentState.h>
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventManager.h>
#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <TqGui/TqMessageNotify.h>
#include <TqGui/TqSkin.h>

#include <QFileInfo>
#include <QGraphicsItem>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QVector>

#include <vector>

namespace VarnelUI {

namespace {

constexpr int kConfirmIntervalMs = 5000;
// At most ten new handling dialogs a second, however fast alarms come.
constexpr int kDlgShowIntervalMs = 100;

// The types whose listed record carries the extra information as its text.
bool hasExtraInfoText(int type)
{
    return type == AlarmType::kSpeeding || type == AlarmType::kFaceAccess
           || type == AlarmType::kTemperature;
}

} // namespace

QAlarmEventListsView::QAlarmEventListsView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_QAlarmEventListsView)
    , m_confirmQueue(
          [this](const QList<AlarmEventHandleInfo_t> &results) {
              // Reads m_dataManage when the queue writes, not when the lambda is made: the pointer
              // is still null here and is set by InitWidget. The feed's code for a missing
              // database becomes the queue's own code; other results pass through unchanged.
              const int result = m_dataManage->BatchHandleAlarmInfoFinished(results);
              return result == QAlarmEventDataManage::kNoDatabase
                         ? AlarmConfirmQueue::kNowhereToWrite
                         : result;
          },
          [](const QString &text) {
              TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->AddTextNotification(text);
          },
          [this](const QList<AlarmEventHandleInfo_t> &failed,
                 const QList<AlarmEventHandleInfo_t> &saved) { TakeWriteOutcome(failed, saved); })
{
    m_ui->setupUi(this);
    m_userName = ReadOperatorName();
    // A coarse timer may be off by about 5 %, so a tick comes some 950 to 1050 ms after the last,
    // which is close enough for a redraw.
    m_refreshTimerId = startTimer(kRefreshIntervalMs, Qt::CoarseTimer);
    InitWidget();
    m_schemeManager = AlarmSchemeManager::Instance();
    // Has to follow InitWidget, which creates the m_dataManage handed over here.
    m_dayQuery.reset(new QAlarmEventDayQuery(m_dataManage));
    m_dlgShowTimer = new QTimer(this);
    // Sets the interval without starting the timer, unlike m_dbTimer below, which runs from here
    // on.
    m_dlgShowTimer->setInterval(kDlgShowIntervalMs);
    connect(m_dlgShowTimer, &QTimer::timeout, this, &QAlarmEventListsView::ShowNextHandleDlg);
    m_dbTimer = new QTimer(this);
    connect(m_dbTimer, &QTimer::timeout, this, &QAlarmEventListsView::OnUpdateAlarmDB);
    m_dbTimer->start(kConfirmIntervalMs);

    // The timer threads start once all they use exists.
    m_statistics.reset(new AlarmTodayStatistics(m_dataManage, m_dayQuery.get()));
    connect(m_statistics.get(), &AlarmTodayStatistics::SignalAlarmNumberChanged, this,
            &QAlarmEventListsView::SignalAlarmNumberChanged);
    m_dayWatch.reset(new AlarmDayWatch);
    // The direct connection re-emits the signal on the thread that raised it. The automatic
    // connection below then sees a thread other than this widget's and queues OnClearCurDayDate to
    // the GUI thread, where the list and the cards may be touched.
    connect(m_dayWatch.get(), &AlarmDayWatch::SignalClearDate, this,
            &QAlarmEventListsView::SignalClearDate, Qt::DirectConnection);
    connect(this, &QAlarmEventListsView::SignalClearDate, this,
            &QAlarmEventListsView::OnClearCurDayDate);
    m_dayWatch->Start();
    m_statistics->StartRequeryThread();

    setObjectName(QStringLiteral("QAlarmEventListsView"));
    ApplySkinStyleSheet(this);
}

QAlarmEventListsView::~QAlarmEventListsView()
{
    m_dbTimer->stop();
    m_schemeManager.reset();
    // No lock of the list is held here: a running timer-thread slot may still need one.
    m_dayWatch.reset();
    // Goes while m_dataManage and m_dayQuery still exist, since its re-query thread works with
    // both.
    m_statistics.reset();
    killTimer(m_refreshTimerId);
    CloseAllHandleDlg();
    // Results still waiting are written before the feed goes, not dropped.
    m_confirmQueue.WriteAll();
    // Deleting a Qt child by hand takes it out of its parent's child list, so the QWidget
    // destructor does not delete it a second time.
    delete m_config;
    delete m_dataManage;
}

// Creates the helpers first, then sets the widgets to their starting state, and connects the
// signals last. The starting texts and check states therefore reach no slot, and a slot that does
// run finds m_page, m_thumbnails and m_dataManage in place.
void QAlarmEventListsView::InitWidget()
{
    m_dataManage = new QAlarmEventDataManage(this);
    m_alarmCommon = new QAlarmCommon(this);
    m_config = new VarnelConfig(this);
    m_config->hide(); // shown by the settings button
    m_config->RefreshState();
    m_thumbnails = new AlarmThumbnailLoader(this);
    connect(m_thumbnails, &AlarmThumbnailLoader::SignalThumbnailDecoded, this,
            &QAlarmEventListsView::OnThumbnailDecoded);
    m_page.reset(
        new AlarmEventPage(m_ui->wgtAlarmEventView, m_alarmCommon, TqGUI::GetSkinVersion()));

    m_ui->wgtBatchHandle->hide();
    m_ui->chkAll->setTristate(false);
    m_ui->btnSetting->hide();
    m_ui->cmbAlarmType->SetPopupViewMinimumHeight(200);
    InitAlarmTypeCombo();
    m_ui->cmbAlarmType->SetCurrentText(tr("Alarm Type"));
    m_page->Init(width());

    const QSharedPointer<AlarmEventManager> alarmEvents = AlarmEventManager::Instance();
    // Without an event manager or a database the list still works on the feed's events; it just
    // hears nothing of handlings, removals and renamed types from there.
    if (AlarmEventDBManager *database = alarmEvents ? alarmEvents->GetAlarmEventDBManager()
                                                    : nullptr) {
        // A queued connection copies its arguments into an event, which Qt can do only for
        // registered types, so this comes before the connect below.
        RegisterAlarmEventMetaTypes();
        connect(database, &AlarmEventDBManager::SignalHandleEvent, this,
                &QAlarmEventListsView::OnHandleFinish, Qt::QueuedConnection);
        connect(database, &AlarmEventDBManager::SignalRemoveAlarmFinish, this,
                &QAlarmEventListsView::OnRemoveDevice);
        connect(database, &AlarmEventDBManager::SignalUpdateAlarmName, this,
                &QAlarmEventListsView::OnUpdateAlarmName);
    }
    connect(m_ui->btnBatchHandle, &QAbstractButton::clicked, this,
            &QAlarmEventListsView::OnBtnBatchHandleClick);
    connect(m_ui->btnHandle, &QAbstractButton::clicked, this,
            &QAlarmEventListsView::OnBtnHandleClick);
    connect(m_ui->btnCancel, &QAbstractButton::clicked, this,
            &QAlarmEventListsView::OnBtnCancelClick);
    connect(m_ui->btnSetting, &QAbstractButton::clicked, this,
            &QAlarmEventListsView::OnBtnSettingClicked);
    connect(m_ui->chkAll, &QAbstractButton::clicked, this, &QAlarmEventListsView::OnCheckAll);
    connect(m_ui->chkAll, &QCheckBox::stateChanged, this,
            &QAlarmEventListsView::OnChkAllStateChanged);
    connect(m_ui->cmbAlarmType, &UICommonMdl::CCheckComboBox::SignalItemClicked, this,
            &QAlarmEventListsView::OnCmbAlarmTypeChanged);
    auto *view = m_ui->wgtAlarmEventView;
    using View = SystemCommon::CustomItemViewWidget;
    connect(view, &View::SignalDrawDataItem, this, &QAlarmEventListsView::OnDrawDataItem);
    connect(view, &View::SignalBtnClick, this, &QAlarmEventListsView::OnBtnClick);
    connect(view, &View::SignalDoubleClick, this, &QAlarmEventListsView::OnDoubleClick);
    connect(view, &View::SignalVScrollBarValueChanged, this,
            &QAlarmEventListsView::OnScrollValueChanged);
    connect(view, &SystemCommon::CustomItemViewWidget::SignalWheelPastEnd, this,
            &QAlarmEventListsView::OnWheelPastEnd);
}

void QAlarmEventListsView::InitDeviceCombo(ResourceManagerList *resourceManagers)
{
    QueryAlarmStatistic(true);
    // The selector's default choice is made inside Init, before the list listens: the device
    // filter starts empty, so every device passes.
    m_ui->cmbDevice->Init(resourceManagers);
    m_ui->cmbDevice->SetText(tr("Device"));
    connect(m_ui->cmbDevice, &CTreeComboBox::SignalOkClicked, this,
            &QAlarmEventListsView::OnDeviceOkClicked);
    connect(m_ui->cmbDevice, &CTreeComboBox::SignalCancelClicked, this,
            &QAlarmEventListsView::OnDeviceCancelClicked);
}

// Runs while m_comboTypes is still empty: the set is not emptied along with the box, and a type
// already in it gets no row. The box stays disabled as long as no type is known; AddAlarmTypeItem
// enables it with the first one.
void QAlarmEventListsView::InitAlarmTypeCombo()
{
    QVector<int> types;
    m_dataManage->QueryAllAlarmType(types);
    m_ui->cmbAlarmType->RemoveAllItem();
    m_ui->cmbAlarmType->AppendItem(tr("All"), QVariant(QStringLiteral("-1")),
                                   UICommonMdl::CCheckComboBox::SelectAllItem, Qt::Unchecked);
    m_ui->cmbAlarmType->SetAllCheckState(true);
    for (const int type : qAsConst(types)) {
        // The set keeps one row per type: a query result of 3, 3, 5 gives two rows.
        if (!m_comboTypes.contains(type))
            AppendAlarmTypeItem(type);
    }
    m_ui->cmbAlarmType->setEnabled(!m_comboTypes.isEmpty());
}

void QAlarmEventListsView::AddAlarmTypeItem(int alarmType)
{
    if (m_comboTypes.contains(alarmType))
        return;
    AppendAlarmTypeItem(alarmType);
    m_ui->cmbAlarmType->setEnabled(true);
}

// The new row starts checked, so an event of a type first seen now passes the type filter without
// the operator doing anything.
void QAlarmEventListsView::AppendAlarmTypeItem(int alarmType)
{
    m_comboTypes.insert(alarmType);
    m_ui->cmbAlarmType->AppendItem(AlarmSchemeCommon::GetAlarmNameByType(alarmType, false, 0),
                                   QVariant(QString::number(alarmType)),
                                   UICommonMdl::CCheckComboBox::NormalItem, Qt::Checked);
}

void QAlarmEventListsView::RefreshListView(int start, int count)
{
    // Replacing cards moves the scroll bar, and a bar landing on an end would count as a page
    // turn. OnScrollValueChanged and OnWheelPastEnd return while this is set.
    m_refreshing = true;
    // The box's checks are read anew for each redraw, so a slot that reacts to a changed check
    // needs only to ask for a redraw.
    UpdateTypeFilter();
    const QList<ListedAlarm> page = m_alarmList.MatchingPage(m_filter, start, count);
    // The cards are made from the copies, with the list unlocked: painting a card locks it.
    m_page->Show(page, m_batchMode);
    update();
    m_refreshing = false;
}

void QAlarmEventListsView::ShowFirstPage()
{
    m_pageStart = 0;
    RefreshListView(0, kPageSize);
}

void QAlarmEventListsView::UpdateTypeFilter()
{
    std::vector<QVariant> checked;
    m_ui->cmbAlarmType->GetAllCheckedData(checked);
    m_filter.SetCheckedTypes(checked);
}

int QAlarmEventListsView::CountMatchedAlarms()
{
    // Brings the filter up to date first, so that the pager reckons with the same set of events
    // that the redraw after it will show.
    UpdateTypeFilter();
    return m_alarmList.CountMatching(m_filter);
}

void QAlarmEventListsView::OnDrawDataItem(QPainter *painter, QGraphicsItem *item)
{
    auto *view = m_ui->wgtAlarmEventView;
    QVariant data;
    if (!painter || !item || !view->GetVariantItem(item, data))
        return;
    // A copy of the card's record. TakeLoadedPicture may change it by reference before it is
    // painted, so a picture that has just arrived can appear in this same paint.
    AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
    if (!info.bPicLoaded)
        TakeLoadedPicture(item, info);
    m_page->Paint(painter, item, info, width(), m_batchMode);
}

void QAlarmEventListsView::TakeLoadedPicture(QGraphicsItem *card, AlarmEventHandleInfo_t &info)
{
    // Snapshots are decoded off the GUI thread into the list's records; painting only copies.
    QPixmap thumbnail;
    if (!m_alarmList.LoadedPicture(m_page->KeyOf(card), thumbnail))
        return;
    m_page->TakePicture(card, info, thumbnail);
}

void QAlarmEventListsView::OnScrollValueChanged(int minimum, int maximum, int value)
{
    // The list moves the bar itself while it draws or places a page.
    if (m_refreshing || (value != minimum && value != maximum))
        return;
    // Reached only at an end of the bar, so the matching events are not counted for every scroll
    // step: with a bar from 0 to 400, the value 200 has returned above, while 0 and 400 get here.
    TurnPage(AlarmEventPager::OnScroll(minimum, maximum, value, m_pageStart, CountMatchedAlarms()));
}

void QAlarmEventListsView::OnWheelPastEnd(bool down)
{
    if (m_refreshing)
        return;
    // A page that fits the view leaves the bar without a range, so its value cannot change and
    // OnScrollValueChanged is not called; the wheel turns the page there.
    const QScrollBar *bar = m_ui->wgtAlarmEventView->verticalScrollBar();
    TurnPage(AlarmEventPager::OnWheelPastEnd(down, bar->minimum(), bar->maximum(), m_pageStart,
                                             CountMatchedAlarms()));
}

void QAlarmEventListsView::TurnPage(const AlarmEventPager::Move &move)
{
    if (!move.paged)
        return;
    m_pageStart = move.pageStart;
    // RefreshListView sets m_refreshing back to false when it ends, so the guard for placing the
    // bar has to be set after this call, not before it.
    RefreshListView(m_pageStart, kPageSize);
    // Placing the bar is no turn of the operator's: in a short range it lands on an end, which
    // must not page on.
    const QScopedValueRollback<bool> placing(m_refreshing, true);
    m_page->ScrollTo(move.scrollValue);
}

void QAlarmEventListsView::OnCmbAlarmTypeChanged(const QString &text)
{
    // The text is not needed, as the redraw reads the checks from the box itself.
    Q_UNUSED(text)
    ShowFirstPage();
}

void QAlarmEventListsView::OnUpdateAlarmName(int alarmType, const QString &name)
{
    std::vector<QVariant> data;
    m_ui->cmbAlarmType->GetAllData(data);
    for (const QVariant &item : data) {
        // Rows are found by type number, not by their shown name. The search may stop at the first
        // hit because m_comboTypes allows one row per type; a type without a row changes nothing.
        if (AlarmEventFilter::ItemDataToInt(item) == alarmType) {
            m_ui->cmbAlarmType->ModifyItem(name, item);
            return;
        }
    }
}

void QAlarmEventListsView::OnDeviceOkClicked(const QSet<QPair<int64_t, int>> &devices)
{
    // An empty set means no restriction: every device passes, and the box shows its neutral
    // caption again.
    m_filter.SetDevices(devices);
    if (devices.isEmpty())
        m_ui->cmbDevice->SetText(tr("Device"));
    ShowFirstPage();
}

void QAlarmEventListsView::OnDeviceCancelClicked()
{
    QSet<QPair<int64_t, int>> devices;
    // The filter is set from what the selector holds after the cancel, so that the two agree.
    m_ui->cmbDevice->GetSelected(devices);
    m_filter.SetDevices(devices);
    m_ui->cmbDevice->SetText(tr("Device"));
    ShowFirstPage();
}

void QAlarmEventListsView::OnBtnBatchHandleClick()
{
    m_ui->wgtBatchHandle->show();
    m_batchMode = true;
    // Batch mode changes how a card is painted, not which cards there are, so a repaint does and
    // the page is not rebuilt.
    m_page->Repaint();
}

void QAlarmEventListsView::OnBtnCancelClick()
{
    // Where this changes the box's state, OnChkAllStateChanged runs at once and clears the
    // selection on the cards and in the list.
    m_ui->chkAll->setCheckState(Qt::Unchecked);
    m_ui->wgtBatchHandle->hide();
    m_batchMode = false;
    // A box that was already unchecked emits no stateChanged, so the cards are deselected here in
    // either case.
    m_page->SetSelected(m_page->Cards(), false);
    m_page->Repaint();
}

void QAlarmEventListsView::OnBtnClick(int index, QVariant &data)
{
    const AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
    if (index == AlarmEventCardPainter::kSelectButton)
        OnItemCheckStateChanged(info);
    else if (index == AlarmEventCardPainter::kHandleButton)
        ShowAlarmHandleDlg(info);
}

void QAlarmEventListsView::OnDoubleClick(QVariant &data)
{
    const AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
    ShowAlarmHandleDlg(info);
}

void QAlarmEventListsView::OnItemCheckStateChanged(const AlarmEventHandleInfo_t &info)
{
    if (info.iHandleState == kHandleStateHandled)
        return;
    // The box follows the cards of the page on show: with 5 unhandled cards, 0 selected unchecks
    // it, 5 check it and 2 leave it partial. Zero is tested first, so a page with nothing to
    // select never counts as fully selected. A change to checked or unchecked also runs
    // OnChkAllStateChanged, which applies it to the whole list.
    const int unhandled = m_page->UnhandledCards().size();
    const int selected = m_page->SelectedCount();
    if (selected == 0)
        m_ui->chkAll->setCheckState(Qt::Unchecked);
    else if (selected == unhandled)
        m_ui->chkAll->setCheckState(Qt::Checked);
    else
        m_ui->chkAll->setCheckState(Qt::PartiallyChecked);
    QGraphicsItem *card = m_page->TakeToggledCard();
    if (!card)
        return;
    // The choice is stored in the record too, because the cards are made anew from the records
    // when the page is redrawn.
    m_alarmList.SetChecked(m_page->KeyOf(card), m_page->IsSelected(card));
}

void QAlarmEventListsView::OnChkAllStateChanged(int state)
{
    // The partial state only mirrors single picks, so it must not alter the selection.
    if (state == Qt::PartiallyChecked)
        return;
    const bool checked = state == Qt::Checked;
    // Selecting takes unhandled cards only, but clearing goes over all of them: a card selected
    // earlier may have been handled since and would otherwise keep its mark.
    m_page->SetSelected(checked ? m_page->UnhandledCards() : m_page->Cards(), checked);
    m_alarmList.SetAllChecked(checked);
}

void QAlarmEventListsView::OnCheckAll()
{
    // Once the box has been set to partial from code, Qt treats it as tristate, and a click on the
    // unchecked box leads to partial instead of checked. The click is carried on to checked here,
    // which makes OnChkAllStateChanged select everything; the partial step before it was ignored
    // there.
    if (m_ui->chkAll->checkState() == Qt::PartiallyChecked)
        m_ui->chkAll->setCheckState(Qt::Checked);
}

void QAlarmEventListsView::SetShrink(bool shrunk)
{
    m_ui->btnSetting->setVisible(shrunk);
    // The popup goes along with the button that opens it.
    if (!shrunk && m_config)
        m_config->hide();
}

void QAlarmEventListsView::OnBtnSettingClicked()
{
    if (!m_config)
        return;
    if (m_config->isVisible()) {
        m_config->hide();
        return;
    }
    // The popup is a window of its own, so its place is given in screen coordinates. In a view 400
    // pixels wide rect().right() is 399, which puts the popup's left edge at 224 and its top 40
    // below the view's.
    m_config->move(mapToGlobal(QPoint(rect().right() - 175, rect().top() + 40)));
    m_config->RefreshState();
    m_config->show();
}

void QAlarmEventListsView::resizeEvent(QResizeEvent *event)
{
    m_page->LayOut(width());
    QWidget::resizeEvent(event);
}

void QAlarmEventListsView::AddAlarmEvent(const AlarmEvent_t &event)
{
    // The feed's choice between this method and AddAlarmEventNoRefresh carries the display state:
    // each event sets the flag anew, and timerEvent goes by it.
    m_refreshStopped = false;
    HandleAddAlarmToList(event);
}

void QAlarmEventListsView::AddAlarmEventNoRefresh(const AlarmEvent_t &event)
{
    m_refreshStopped = true;
    HandleAddAlarmToList(event);
}

void QAlarmEventListsView::HandleAddAlarmToList(const AlarmEvent_t &event)
{
    // Such an event leaves no trace: no dialog, no count, no filter row and no card.
    if (event.iAlarmType == AlarmType::kIgnored)
        return;
    AlarmEventHandleInfo_t taken;
    // Assigns just the AlarmEvent part; the handling fields keep their initial values. The dialogs
    // thus get the event as it came, before AlarmDataConversion rewrites its texts.
    static_cast<AlarmEvent &>(taken) = event;
    UpdateHandleAlarmDlg(taken);
    // An event from 23:59:59 that arrives after midnight is listed but not counted, as it belongs
    // to the day before.
    if (CompareWithToday(event.tAlarmTime) == 0)
        m_statistics->CountUnhandledEvent(event.iAlarmType);
    m_statChanged = true;
    AddAlarmTypeItem(event.iAlarmType);
    AddAlarmToList(event);
}

void QAlarmEventListsView::AddAlarmToList(const AlarmEvent_t &event)
{
    AlarmEventHandleInfo_t info;
    AlarmDataConversion(event, info);
    // Stays 0 unless the list was full and the new record pushed out the oldest. That record's
    // thumbnail request is then withdrawn, since nothing is left to show it.
    qint64 droppedKey = 0;
    const qint64 key = m_alarmList.Prepend(info, droppedKey);
    if (droppedKey != 0)
        m_thumbnails->Cancel(droppedKey);
    // The picture is decoded off the GUI thread; until it comes the default thumbnail stays.
    if (!info.strPicPath.isEmpty() && QFileInfo(info.strPicPath).isFile())
        m_thumbnails->Request(key, info.strPicPath);
    // The redraw is left to the tick, so a burst of events costs one redraw and not one each.
    m_listChanged = true;
}

void QAlarmEventListsView::AlarmDataConversion(const AlarmEvent_t &event,
                                               AlarmEventHandleInfo_t &info)
{
    const int flags = KelvoComponent::CCurrentState::Instance()->GetType();
    static_cast<AlarmEvent &>(info) = event;
    const int type = info.iAlarmType;
    // The first group that matches decides; a type in none of the three keeps its texts as the
    // event brought them.
    if (AlarmType::HasArmingState(type)) {
        info.strRemark = QObject::tr("current state: ")
                         + m_alarmCommon->GetArmingStateText(info, flags);
    } else if (AlarmType::HasStatusKeyword(type)) {
        // The event's own text serves as the translation key, and tr() returns it unchanged when
        // there is no translation. The temporary byte array lives until the end of the statement,
        // so the pointer into it stays valid for the call.
        info.strRemark = QObject::tr("current state: ")
                         + QObject::tr(AlarmInfoBytes(info).constData());
    } else if (hasExtraInfoText(type)) {
        // The raw information is read before the readable text takes its place, so this must run
        // once per record.
        SetAlarmInfoText(info, m_alarmCommon->GetAlarmExtraInfoText(type, AlarmInfoText(info)));
    }
    info.iHandleState = kHandleStateUnhandled;
}

int QAlarmEventListsView::CompareWithToday(int64_t alarmTime)
{
    const AlarmDayClock::Day today = AlarmDayClock::Today();
    // Both ends belong to the day. For a day from 86400 to 172799, the time 86399 gives -1, 172799
    // gives 0 and 172800 gives 1.
    if (alarmTime < today.start)
        return -1;
    return alarmTime > today.end ? 1 : 0;
}

bool QAlarmEventListsView::LoadAlarmPictures()
{
    // Covers events whose picture file did not exist yet when they were listed: each tick looks
    // again and requests those that have appeared.
    const QList<QPair<qint64, QString>> waiting = m_alarmList.PicturesWaiting();
    for (const auto &picture : qAsConst(waiting)) {
        if (QFileInfo(picture.second).isFile())
            m_thumbnails->Request(picture.first, picture.second);
    }
    // The flag is read and reset in one go, so an arrival is reported by one call only. The answer
    // concerns thumbnails already taken, not those requested just above.
    const bool noneArrived = !m_picturesArrived;
    m_picturesArrived = false;
    return noneArrived;
}

void QAlarmEventListsView::OnThumbnailDecoded(qint64 key, const QString &path, const QImage &image)
{
    // A picture still being written is asked for again next tick; one given up is not read
    // again while its file stays as it is.
    if (image.isNull())
        return;
    // A QPixmap may be made only on the GUI thread, which is why the loader delivers a QImage and
    // the conversion happens here.
    const QPixmap thumbnail = QPixmap::fromImage(image);
    // If the list does not take the picture, neither the flag nor a card is touched.
    const bool taken = m_alarmList.TakeThumbnail(key, path, thumbnail);
    if (taken)
        m_picturesArrived = true;
    // A card on show takes its picture as it is painted again.
    if (QGraphicsItem *card = taken ? m_page->CardOfKey(key) : nullptr)
        card->update();
}

void QAlarmEventListsView::CountUnhandledAlarm()
{
    m_unhandledNum = m_alarmList.CountUnhandled();
}

void QAlarmEventListsView::ReportUnhandledAlarms()
{
    CountUnhandledAlarm();
    m_dataManage->AlarmUnHandleNumChanged(m_unhandledNum);
}

QList<AlarmEventHandleInfo_t> QAlarmEventListsView::GetAlarmList() const
{
    return m_alarmList.Records();
}

void QAlarmEventListsView::timerEvent(QTimerEvent *event)
{
    // Other timers of this widget belong to the base class.
    if (event->timerId() != m_refreshTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Stands ahead of the stop test below, so that statistics go out even while the cards stand
    // still.
    if (m_statChanged) {
        RefreshAlarmStatisticData();
        m_statChanged = false;
    }
    // m_listChanged stays set on this way out, so the events taken in meanwhile are drawn once
    // refresh runs again.
    if (m_refreshStopped)
        return;
    // Kept in a local because the member is cleared before the second test needs it. That test
    // calls LoadAlarmPictures first, so pictures are requested on each running tick, even when the
    // page has just been drawn.
    const bool listChanged = m_listChanged;
    if (listChanged) {
        ShowFirstPage();
        m_listChanged = false;
    }
    // Thumbnails that came in before a redraw of this tick are on its page already.
    if (!LoadAlarmPictures() && !listChanged)
        RefreshListView(m_pageStart, kPageSize);
    ReportUnhandledAlarms();
}

void QAlarmEventListsView::SetRefreshStopped(bool stopped)
{
    if (stopped)
        return;
    m_refreshStopped = false;
    // Events taken in while stopped bring the first page back, as they would have on a tick.
    if (m_listChanged) {
        // Sets the start without drawing, as the redraw below serves both cases; clearing the flag
        // spares the next tick a second one.
        m_pageStart = 0;
        m_listChanged = false;
    }
    RefreshListView(m_pageStart, kPageSize);
    ReportUnhandledAlarms();
}

void QAlarmEventListsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows query nothing, since the ticks keep the statistics current.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QueryAlarmStatistic(true);
}

void QAlarmEventListsView::QueryAlarmStatistic(bool resetPage)
{
    m_statistics->QueryAlarmStatistic(resetPage);
}

void QAlarmEventListsView::RefreshAlarmStatisticData()
{
    m_statistics->RefreshAlarmStatisticData();
}

void QAlarmEventListsView::OnClearCurDayDate()
{
    QueryAlarmStatistic(true);
    m_alarmList.Clear();
    m_heldBack.clear(); // the new day's statistics come from the database as it stands
    // The pending requests belong to records that have just been removed.
    m_thumbnails->CancelAll();
    ShowFirstPage();
    // Tells the host that the count is 0 now. It is not left to the tick, which reports nothing
    // while refresh is stopped.
    ReportUnhandledAlarms();
}

} // namespace VarnelUI
