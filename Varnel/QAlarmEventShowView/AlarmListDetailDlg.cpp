/*
 * Runs a modal pop-up that lists one alarm type's unhandled events page by page and has them
 * handled singly or in a batch. The caller hands the first page to SetAlarmList and then calls
 * ShowModal; scrolling to an end queries other pages. m_pageList holds the page's records, and
 * LoadAlarmItems rebuilds the cards from it, so a changed list shows only after that call. Both
 * ways of handling end in WriteResults, which saves, corrects page and total, and emits the
 * result. The pop-up can be deleted during a wait dialog or modal loop, so a QPointer is tested
 * afterwards.
 */
#include "AlarmListDetailDlg.h"

#include "ui_AlarmListDetailDlg.h"

#include "AlarmTypeCodes.h"
#include "ModalHandling.h"
#include "OperatorName.h"
#include "QAlarmCommon.h"
#include "AlarmEventCardPainter.h"
#include "QAlarmEventDataManage.h"
#include "QAlarmEventDayQuery.h"
#include "SkinStyle.h"
#include "UnhandledEventQuery.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqMessageNotify.h>
#include <TqGui/TqSkin.h>
#include <TqGui/TqWaitDialogWatcher.h>
#include <UICommonModule/CFloatDialog.h>

#include <QEvent>
#include <QGraphicsItem>
#include <QPointer>

#include <algorithm>

namespace VarnelUI {

namespace {

// The types whose page entries show the extra information converted to its display text.
bool hasExtraInfoText(int type)
{
    return type == AlarmType::kSpeeding || type == AlarmType::kFaceAccess
           || type == AlarmType::kTemperature;
}

void notify(const QString &text)
{
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->AddTextNotification(text);
}

} // namespace

AlarmListDetailDlg::AlarmListDetailDlg(QWidget *parent)
    : QWidget(parent)
    , m_pFloatDlg(new UICommonMdl::CFloatDialog(parent))
{
    form = new Ui_AlarmListDetailDlg;
    form->setupUi(m_pFloatDlg->GetCentralWidget());
    setObjectName(QStringLiteral("AlarmListDetailDlg"));
    m_pFloatDlg->SetFixWidth(kPanelWidth);
    ApplySkinStyleSheet(this);
    // The form's widgets live in the float dialog and do not inherit this widget's style sheet, so
    // it is handed over once it has been applied here.
    m_pFloatDlg->SetCentralWidgetStyle(styleSheet());
    connect(m_pFloatDlg, &UICommonMdl::CFloatDialog::SignalAnimationFinished, this,
            &AlarmListDetailDlg::OnAnimationFinished);
    connect(m_pFloatDlg, &UICommonMdl::CFloatDialog::SignalBtnCloseClicked, this,
            &AlarmListDetailDlg::OnBtnCancelClicked);
    if (parent)
        parent->installEventFilter(this);

    m_dataManage = new QAlarmEventDataManage(this);
    m_alarmCommon = new QAlarmCommon(this);
    // m_query works through both m_dayQuery and m_dataManage, so it is built last.
    m_dayQuery.reset(new QAlarmEventDayQuery(m_dataManage));
    m_query.reset(new UnhandledEventQuery(m_dayQuery.get(), m_dataManage));
    m_painter.reset(new AlarmEventCardPainter(form->wgtAlarmList, m_alarmCommon,
                                              TqGUI::GetSkinVersion(),
                                              AlarmEventCardPainter::PopupCard));
    const AlarmCardColours &colours = m_painter->Colours();
    m_bgColor = colours.background;
    m_hoverColor = colours.hover;
    m_picBgColor = colours.frame;
    m_textColor = colours.text;
    m_detailColor = colours.detail;
    m_badgeTextColor = colours.badgeText;
    m_badgeColor = colours.badge;
    InitConnect();
}

AlarmListDetailDlg::~AlarmListDetailDlg()
{
    delete m_pFloatDlg.data();
    delete m_dataManage;
    delete form;
}

void AlarmListDetailDlg::InitConnect()
{
    m_userName = ReadOperatorName();
    auto *view = form->wgtAlarmList;
    view->SetLimitNum(1);
    // OnDrawDataItem passes the same width of 500 to Paint; change the two together.
    view->InitLayout(0, 500, 120, false, false);
    view->SetMaxItemNum(kPageSize);

    connect(form->btnCancel, &QPushButton::clicked, this, &AlarmListDetailDlg::OnBtnCancelClicked);
    connect(form->btnHandle, &QPushButton::clicked, this, &AlarmListDetailDlg::OnBtnHandleClick);
    // clicked comes from the operator only, stateChanged also from setCheckState, so
    // OnChkAllStateChanged runs for changes made by this class too.
    connect(form->chkAll, &QCheckBox::clicked, this, &AlarmListDetailDlg::OnCheckAll);
    connect(form->chkAll, &QCheckBox::stateChanged, this, &AlarmListDetailDlg::OnChkAllStateChanged);
    connect(view, &SystemCommon::CustomItemViewWidget::SignalDrawDataItem, this,
            &AlarmListDetailDlg::OnDrawDataItem);
    connect(view, &SystemCommon::CustomItemViewWidget::SignalBtnClick, this,
            &AlarmListDetailDlg::OnBtnClick);
    connect(view, &SystemCommon::CustomItemViewWidget::SignalDoubleClick, this,
            &AlarmListDetailDlg::OnDoubleClick);
    connect(view, &SystemCommon::CustomItemViewWidget::SignalVScrollBarValueChanged, this,
            &AlarmListDetailDlg::OnScrollValueChanged);
}

void AlarmListDetailDlg::SetAlarmList(int iAlarmType, QList<AlarmEventHandleInfo_t> &list, int total)
{
    // Tells a write still running in WriteResults that its page and total have been replaced.
    ++m_contentGeneration;
    m_pageIndex = 0;
    m_pageList.clear();
    // m_pageList is empty at this point, so the state change this can trigger clears no marks of
    // the page taken next.
    form->chkAll->setCheckState(Qt::Unchecked);
    TakePage(list);
    m_totalNum = total;
    m_alarmType = iAlarmType;
    LoadAlarmItems();
}

int AlarmListDetailDlg::ShowModal()
{
    // -1 stands for open, 0 for closing. OnAnimationFinished rejects the dialog, and so ends exec,
    // only at 0; the end of an opening animation leaves it up.
    m_showState = -1;
    m_pFloatDlg->AnimaShow(true);
    return m_pFloatDlg->exec();
}

bool AlarmListDetailDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (!parent() || watched != parent())
        return false;
    if (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent) {
        // When the parent is hidden before the panel is shown, the panel is put up at once and
        // then closed by the usual animation.
        if (m_showState == -1 && !m_pFloatDlg->IsShown())
            m_pFloatDlg->DirectShow(true);
        m_showState = 0;
        m_pFloatDlg->AnimaShow(false);
    }
    return false;
}

void AlarmListDetailDlg::OnBtnCancelClicked()
{
    m_showState = 0;
    m_pFloatDlg->AnimaShow(false);
}

void AlarmListDetailDlg::OnAnimationFinished()
{
    if (m_showState == 0)
        m_pFloatDlg->reject();
}

// Replaces m_pageList with a copy whose extra information is ready for display. The text is
// converted in place, so an entry already taken must not be passed through again.
void AlarmListDetailDlg::TakePage(const QList<AlarmEventHandleInfo_t> &page)
{
    m_pageList = page;
    for (AlarmEventHandleInfo_t &entry : m_pageList) {
        if (hasExtraInfoText(entry.iAlarmType))
            SetAlarmInfoText(entry, m_alarmCommon->GetAlarmExtraInfoText(entry.iAlarmType,
                                                                         AlarmInfoText(entry)));
    }
}

void AlarmListDetailDlg::SetTitle()
{
    m_pFloatDlg->SetTitle(tr("Unhandled event") + QStringLiteral(" (%1)").arg(m_totalNum));
}

void AlarmListDetailDlg::LoadAlarmItems()
{
    // Rebuilding the cards can move the scroll bar. OnScrollValueChanged ignores it while
    // m_loading is set, which keeps a rebuild from turning the page.
    m_loading = true;
    SetTitle();
    const bool all = form->chkAll->checkState() == Qt::Checked;
    // With select-all on, a page reached by scrolling comes in selected too. The marks have to be
    // set before the loop below, which makes buttons and card data from the entries.
    if (all) {
        for (AlarmEventHandleInfo_t &entry : m_pageList)
            entry.bChecked = true;
    }
    auto *view = form->wgtAlarmList;
    // ReLayout drops every card of the page before, so a shorter page leaves none behind.
    if (m_pageList.isEmpty())
        view->ResetScence();
    view->ReLayout();
    const QString defaultPath = m_painter->DefaultPicturePath();
    std::vector<CustomItemBtn> buttons;
    for (auto it = m_pageList.crbegin(); it != m_pageList.crend(); ++it) {
        m_painter->BuildItemButtons(buttons, *it, true);
        view->AddVariantItem(QVariant::fromValue(*it), m_painter->BuildItemPictures(*it), buttons,
                             defaultPath, 0, 0, false);
    }
    m_loading = false;
}

void AlarmListDetailDlg::OnDrawDataItem(QPainter *painter, QGraphicsItem *pGraphicsItem)
{
    auto *view = form->wgtAlarmList;
    QVariant data;
    if (!painter || !pGraphicsItem || !view->GetVariantItem(pGraphicsItem, data))
        return;
    const AlarmEventHandleInfo_t info = data.value<AlarmEventHandleInfo_t>();
    // A card whose picture has not loaded asks for it again when it is painted; a record without a
    // path does not.
    if (!view->GetPictureLoadStatus(pGraphicsItem) && !info.strPicPath.isEmpty())
        view->LoadPicPath(pGraphicsItem, m_painter->BuildItemPictures(info),
                          m_painter->DefaultPicturePath());
    m_painter->Paint(painter, pGraphicsItem, info, 500, true);
}

// Prefers the page at m_pageIndex. When it has fewer than kFallbackSize entries, the type's oldest
// events replace it rather than fill it up; m_totalNum comes from the page query either way.
QList<AlarmEventHandleInfo_t> AlarmListDetailDlg::QueryPageOrFallback()
{
    QList<AlarmEventHandleInfo_t> page;
    QueryUnHandleAlarmDate(page);
    if (page.size() < kFallbackSize) {
        page.clear();
        QueryUnHandleLastTenAlarm(page);
    }
    return page;
}

// Renews m_pageList only; the callers follow it with LoadAlarmItems to rebuild the cards.
void AlarmListDetailDlg::RefreshAlarmList()
{
    TakePage(QueryPageOrFallback());
}

// Also sets m_totalNum, so m_alarmType and m_pageIndex must be right before the call. The new
// total reaches the title at the next SetTitle.
void AlarmListDetailDlg::QueryUnHandleAlarmDate(QList<AlarmEventHandleInfo_t> &listAlarmInfo)
{
    QList<AlarmEventHandleInfo_t> page;
    m_totalNum = m_query->Page(m_alarmType, m_pageIndex, kPageSize, page);
    listAlarmInfo.append(page);
}

void AlarmListDetailDlg::QueryUnHandleLastTenAlarm(QList<AlarmEventHandleInfo_t> &listAlarmInfo)
{
    QList<AlarmEventHandleInfo_t> oldest;
    m_query->Oldest(m_alarmType, kFallbackSize, oldest);
    listAlarmInfo.append(oldest);
}

void AlarmListDetailDlg::GetAllDevice(AlarmQueryCondition &stuCond)
{
    m_dayQuery->GetAllDevice(stuCond);
}

void AlarmListDetailDlg::OnScrollValueChanged(int iMininum, int iMaxinum, int iValue)
{
    if ((iValue != iMaxinum && iValue != iMininum) || m_loading)
        return;
    auto *view = form->wgtAlarmList;
    if (iValue == iMaxinum) {
        // The query reads m_pageIndex, so the index moves on first and is put back when the next
        // page is empty.
        ++m_pageIndex;
        QList<AlarmEventHandleInfo_t> page;
        QueryUnHandleAlarmDate(page);
        if (page.isEmpty()) {
            --m_pageIndex;
            return;
        }
        if (page.size() < kFallbackSize) {
            page.clear();
            QueryUnHandleLastTenAlarm(page);
        }
        TakePage(page);
        // Takes the bar off the bottom before the rebuild. In a range of 0 to 300 it goes from 300
        // to 5, clear of both ends, so this move turns no page.
        view->SetVScrollBarValue(5);
        LoadAlarmItems();
        return;
    }
    if (m_pageIndex <= 0)
        return;
    --m_pageIndex;
    TakePage(QueryPageOrFallback());
    LoadAlarmItems();
    // With a maximum of 300 the bar goes to 290, just short of the end that would turn the page
    // forward again. On the first page it stays where the rebuild left it.
    if (m_pageIndex > 0)
        view->SetVScrollBarValue(iMaxinum - 10);
}

QList<QGraphicsItem *> AlarmListDetailDlg::GetUnhandledGraphicsItems() const
{
    auto *view = form->wgtAlarmList;
    QList<QGraphicsItem *> cards;
    for (QGraphicsItem *card : view->GetGraphicsItems()) {
        QVariant data;
        view->GetVariantItem(card, data);
        if (data.value<AlarmEventHandleInfo_t>().iHandleState != kHandleStateHandled)
            cards.append(card);
    }
    return cards;
}

// Brings the check box and the entry's mark into line after a click on one card's toggle. With
// three unhandled cards, none selected unchecks the box, one or two make it partial, and three
// check it.
void AlarmListDetailDlg::OnItemCheckStateChanged(
    const AlarmEventHandleInfo_t &stuAlarmEventHandleInfo)
{
    if (stuAlarmEventHandleInfo.iHandleState == kHandleStateHandled)
        return;
    auto *view = form->wgtAlarmList;
    const int unhandled = GetUnhandledGraphicsItems().size();
    const int selected = view->GetAllSelectItems().size();
    if (selected == 0)
        form->chkAll->setCheckState(Qt::Unchecked);
    else if (selected == unhandled)
        form->chkAll->setCheckState(Qt::Checked);
    else
        form->chkAll->setCheckState(Qt::PartiallyChecked);
    const int eventId = stuAlarmEventHandleInfo.iEventId;
    const auto entry = std::find_if(m_pageList.begin(), m_pageList.end(),
                                    [eventId](const AlarmEventHandleInfo_t &e) {
                                        return e.iEventId == eventId;
                                    });
    if (entry == m_pageList.end())
        return;
    // The click carries the record but not the card, so the toggle's state is read from the card
    // with the same event id.
    bool selectedCard = false;
    for (QGraphicsItem *card : view->GetGraphicsItems()) {
        QVariant data;
        view->GetVariantItem(card, data);
        if (data.value<AlarmEventHandleInfo_t>().iEventId == eventId) {
            selectedCard = view->GetItemIsSelected(card);
            break;
        }
    }
    entry->bChecked = selectedCard;
}

void AlarmListDetailDlg::OnChkAllStateChanged(int iState)
{
    // The partial state only sums up single toggles; acting on it would overwrite the operator's
    // choice.
    if (iState == Qt::PartiallyChecked)
        return;
    const bool checked = iState == Qt::Checked;
    auto *view = form->wgtAlarmList;
    // Checking turns on only cards that are not handled; clearing goes to every card.
    const QList<QGraphicsItem *> cards = checked ? GetUnhandledGraphicsItems()
                                                 : view->GetGraphicsItems();
    for (QGraphicsItem *card : cards)
        view->SetBtnChecked(card, AlarmEventCardPainter::kSelectButton, checked);
    for (AlarmEventHandleInfo_t &entry : m_pageList)
        entry.bChecked = checked;
}

void AlarmListDetailDlg::OnCheckAll()
{
    // A click takes a three-state box from unchecked to partial first. The step is carried on to
    // checked here, which runs OnChkAllStateChanged again, this time for all cards.
    if (form->chkAll->checkState() == Qt::PartiallyChecked)
        form->chkAll->setCheckState(Qt::Checked);
}

void AlarmListDetailDlg::OnUpdateAlarmInfo(const AlarmEventHandleInfo_t &info,
                                           const QString &userName)
{
    emit SignalUpdateAlarmInfo(info, userName);
}

void AlarmListDetailDlg::OnBtnClick(int iBtnIndex, QVariant &varDate)
{
    // A copy of its own, which stays valid through a modal loop in which the cards may be rebuilt.
    const AlarmEventHandleInfo_t info = varDate.value<AlarmEventHandleInfo_t>();
    if (iBtnIndex == AlarmEventCardPainter::kSelectButton)
        OnItemCheckStateChanged(info);
    else if (iBtnIndex == AlarmEventCardPainter::kHandleButton)
        HandleSingleAlarm(info);
}

void AlarmListDetailDlg::OnDoubleClick(QVariant &varDate)
{
    const AlarmEventHandleInfo_t info = varDate.value<AlarmEventHandleInfo_t>();
    HandleSingleAlarm(info);
}

// Runs the dialog for one record; the result comes in through OnHandleFinish while the dialog is
// still open. After a false from RunHandleDialog nothing is touched, as the pop-up may be gone.
void AlarmListDetailDlg::HandleSingleAlarm(const AlarmEventHandleInfo_t &info)
{
    // A child of the pop-up: deleted below, or with the pop-up when that goes inside the loop.
    const QPointer<HandleAlarmEventDlg> dialog = new HandleAlarmEventDlg(this);
    // Direct: the result is written before the dialog closes.
    if (ModalHandling::RunHandleDialog(dialog.data(), this, &AlarmListDetailDlg::OnHandleFinish,
                                       Qt::AutoConnection, info, m_userName))
        delete dialog.data();
}

void AlarmListDetailDlg::OnHandleFinish(const AlarmEventHandleInfo_t &tAlarmInfo, bool bHandled,
                                        bool bRemoveAlarm)
{
    // A removal is written like any handling: the dialog has stamped the record already.
    Q_UNUSED(bRemoveAlarm)
    if (tAlarmInfo.iHandleState != kHandleStateHandled || bHandled)
        return;
    // The wait dialog or a receiver of the result signal can bring the pop-up's end, so self is
    // tested before any member is used again.
    const QPointer<AlarmListDetailDlg> self(this);
    if (!WriteResults({tAlarmInfo}) || !self)
        return;
    // Taking the handled entry off a full page leaves it one short of kPageSize, and the page is
    // then queried again to close the gap.
    if (m_pageList.size() < kPageSize)
        RefreshAlarmList();
    LoadAlarmItems();
    // Comes after the rebuild because LoadAlarmItems marks the whole page while the box is
    // checked; unchecking then clears those marks and toggles.
    form->chkAll->setCheckState(Qt::Unchecked);
}

void AlarmListDetailDlg::OnBtnHandleClick()
{
    const QPointer<AlarmListDetailDlg> self(this);
    m_selectedList.clear();
    // A child of the pop-up: deleted below, or with the pop-up when that goes inside a loop.
    const QPointer<BatchHandleAlarmEventDlg> dialog = new BatchHandleAlarmEventDlg(this);
    const bool all = form->chkAll->checkState() == Qt::Checked;
    // BtnHandleAlarmInfo works from this snapshot, so paging or new content during the wait does
    // not change what was chosen.
    m_batchInput = BatchInput{all, m_alarmType, m_pageList};
    TqGUI::TqSingleton<TqGUI::TqWaitDialogWatcher>::Instance()
        ->RunWithWaitDialog(this, &AlarmListDetailDlg::BtnHandleAlarmInfo, this);
    if (!self)
        return;
    if (all)
        SetTitle();
    if (m_selectedList.isEmpty()) {
        notify(tr("Check at least one event to be processed!"));
    } else if (dialog
               && !ModalHandling::RunBatchDialog(dialog.data(), this,
                                                 &AlarmListDetailDlg::OnBatchHandleFinish,
                                                 m_userName, m_selectedList)) {
        return;
    }
    delete dialog.data();
}

void AlarmListDetailDlg::BtnHandleAlarmInfo()
{
    QList<AlarmEventHandleInfo_t> selected;
    if (m_batchInput.all) {
        // Select-all reaches past the page on show: the events come from the query, not from the
        // page's marks.
        m_query->All(m_batchInput.alarmType, selected);
    } else {
        for (const AlarmEventHandleInfo_t &entry : qAsConst(m_batchInput.page)) {
            if (entry.bChecked)
                selected.append(entry);
        }
    }
    m_selectedList = selected;
}

void AlarmListDetailDlg::OnBatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list)
{
    if (list.isEmpty())
        return;
    const QPointer<AlarmListDetailDlg> self(this);
    if (!WriteResults(list) || !self)
        return;
    // While the box is checked, the shortened page is shown as it stands, without a new query.
    if (form->chkAll->checkState() != Qt::Checked && m_pageList.size() < kPageSize)
        RefreshAlarmList();
    LoadAlarmItems();
    form->chkAll->setCheckState(Qt::Unchecked);
}

void AlarmListDetailDlg::BatchHandleFinish(const QList<AlarmEventHandleInfo_t> &tAlarmInfo)
{
    // Runs under the wait dialog started by WriteResults, which picks the outcome up from
    // m_writeResult.
    m_writeResult = m_dataManage->BatchHandleAlarmInfoFinished(tAlarmInfo);
}

bool AlarmListDetailDlg::WriteResults(const QList<AlarmEventHandleInfo_t> &list)
{
    const QPointer<AlarmListDetailDlg> self(this);
    const int content = m_contentGeneration;
    // Reset so that the outcome of an earlier write is not read as this one's.
    m_writeResult = -1;
    TqGUI::TqSingleton<TqGUI::TqWaitDialogWatcher>::Instance()
        ->RunWithWaitDialog(this, &AlarmListDetailDlg::BatchHandleFinish, list, nullptr, this);
    if (!self)
        return false;
    // Working without a database counts as success: the handling is then shown and passed on like
    // a saved one.
    if (m_writeResult != 0 && m_writeResult != QAlarmEventDataManage::kNoDatabase) {
        notify(tr("The handling result could not be saved; the events stay unhandled."));
        return false;
    }
    // A new content that came in during the write (the day changed) has its own total.
    if (content == m_contentGeneration)
        ApplyHandledEntryRule(list);
    // Sent even when new content has replaced the page, since the events are handled all the same.
    // It comes last because a receiver may delete the pop-up.
    emit SignalAlarmStatusChanged(list);
    return true;
}

// Takes each handled event off the page and out of the total. The total also drops for events that
// are not on the page, as a select-all batch reaches further: from 40, a batch of 25 with 10 of
// them on the page removes those 10 entries and leaves a total of 15.
void AlarmListDetailDlg::ApplyHandledEntryRule(const QList<AlarmEventHandleInfo_t> &list)
{
    for (const AlarmEventHandleInfo_t &event : list) {
        if (event.iHandleState != kHandleStateHandled)
            continue;
        const int eventId = event.iEventId;
        const auto entry = std::find_if(m_pageList.begin(), m_pageList.end(),
                                        [eventId](const AlarmEventHandleInfo_t &e) {
                                            return e.iEventId == eventId;
                                        });
        if (entry != m_pageList.end())
            m_pageList.erase(entry);
        --m_totalNum;
    }
    // The total can be older than the batch, so it is kept from going below zero in the title.
    m_totalNum = std::max(m_totalNum, 0);
}

} // namespace VarnelUI
