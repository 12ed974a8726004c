#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QGraphicsItem;
class QPainter;
class Ui_AlarmListDetailDlg;
namespace UICommonMdl {
class CFloatDialog;
}

namespace VarnelUI {

class QAlarmCommon;
class QAlarmEventDataManage;
class QAlarmEventDayQuery;
class AlarmEventCardPainter;
class UnhandledEventQuery;

// The pop-up list of today's unhandled alarm events, of one alarm type or of all. The main
// window hands it the first page (the newest 18 events and their total) and runs it modally;
// it shows the events as cards in a slide-in panel 620 pixels wide over its parent, titled
// "Unhandled event (<total>)". Scrolling to the bottom or the top of the cards turns to the
// next or the previous page of 18, queried afresh; a page of fewer than 10 events shows the
// ten oldest unhandled events of today instead, oldest first.
//
// The operator handles one event in the handling dialog (a card's handle button or a double-
// click), or the selected cards, or with "All" every unhandled event of today of the type, in
// the batch dialog. Each result is written to the host database at once, in a thread-pool job
// under the host wait dialog; only a write that succeeded leaves the page and the total and is
// announced with SignalAlarmStatusChanged, which the real-time list takes over without writing
// again. A failed write keeps the cards and the total and tells the operator.
//
// This widget is never shown itself: the panel (UICommonMdl::CFloatDialog, made on the same
// parent) carries its form. A hide of the parent slides the panel out and ends the modal run.
// GUI thread only, but for the two job bodies BtnHandleAlarmInfo and BatchHandleFinish, which
// run on Qt's global thread pool and touch only their own inputs and results.
class AlarmListDetailDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 18;
    static constexpr int kFallbackSize = 10;
    static constexpr int kPanelWidth = 620;

    explicit AlarmListDetailDlg(QWidget *parent = nullptr);
    ~AlarmListDetailDlg() override;

    // A new content: the type filter (-1: every type), the page to show as given and today's
    // total of unhandled events of the filter. Starts at page 0 with "All" unchecked.
    void SetAlarmList(int iAlarmType, QList<AlarmEventHandleInfo_t> &list, int total);
    // Slides the panel in and returns once it has been closed and has slid out.
    virtual int ShowModal();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // An update of an event in the real-time list: passed on to an open handling dialog.
    void OnUpdateAlarmInfo(const AlarmEventHandleInfo_t &info, const QString &userName);

signals:
    // The events just written as handled (or as left unhandled) by the pop-up.
    void SignalAlarmStatusChanged(const QList<AlarmEventHandleInfo_t> &list);
    // Passed on to an open handling dialog of the pop-up.
    void SignalUpdateAlarmInfo(const AlarmEventHandleInfo_t &info, const QString &userName);

private slots:
    void OnDrawDataItem(QPainter *painter, QGraphicsItem *pGraphicsItem);
    // Both carry a reference into the card, which what follows may replace: they copy it first.
    void OnBtnClick(int iBtnIndex, QVariant &varDate);
    void OnHandleFinish(const AlarmEventHandleInfo_t &tAlarmInfo, bool bHandled, bool bRemoveAlarm);
    void OnBtnHandleClick();
    // Thread-pool job: gathers the events of a batch from the input taken before it started.
    void BtnHandleAlarmInfo();
    void OnBatchHandleFinish(const QList<AlarmEventHandleInfo_t> &list);
    // Thread-pool job: the database write of the results.
    void BatchHandleFinish(const QList<AlarmEventHandleInfo_t> &tAlarmInfo);
    void OnItemCheckStateChanged(const AlarmEventHandleInfo_t &stuAlarmEventHandleInfo);
    void OnDoubleClick(QVariant &varDate);
    void OnCheckAll();
    void OnChkAllStateChanged(int iState);
    void OnScrollValueChanged(int iMininum, int iMaxinum, int iValue);
    // The page m_pageIndex of today's unhandled events of the filter, newest first; m_totalNum
    // takes their number.
    void QueryUnHandleAlarmDate(QList<AlarmEventHandleInfo_t> &listAlarmInfo);
    // The ten oldest unhandled events of today of the filter, oldest first.
    void QueryUnHandleLastTenAlarm(QList<AlarmEventHandleInfo_t> &listAlarmInfo);
    void GetAllDevice(AlarmQueryCondition &stuCond);
    void OnBtnCancelClicked();
    void OnAnimationFinished();

private:
    void InitConnect();
    // The title from m_totalNum and the page's cards; ignores scroll signals while it runs.
    void LoadAlarmItems();
    // m_pageList takes the page; the extra-information texts are converted here, once.
    void TakePage(const QList<AlarmEventHandleInfo_t> &page);
    // The page queried again, or the ten oldest when it holds fewer than 10.
    QList<AlarmEventHandleInfo_t> QueryPageOrFallback();
    void RefreshAlarmList();
    void SetTitle();
    QList<QGraphicsItem *> GetUnhandledGraphicsItems() const;
    void HandleSingleAlarm(const AlarmEventHandleInfo_t &info);
    // Writes the results under the wait dialog; on success they leave the page and the total
    // and are announced. False when the write failed (the operator is told).
    bool WriteResults(const QList<AlarmEventHandleInfo_t> &list);
    void ApplyHandledEntryRule(const QList<AlarmEventHandleInfo_t> &list);

    Ui_AlarmListDetailDlg *form = nullptr; // owned; freed by the destructor
    // On the same parent, deleted by the destructor; weak, as the parent may take it first.
    QPointer<UICommonMdl::CFloatDialog> m_pFloatDlg;
    QAlarmEventDataManage *m_dataManage = nullptr; // Qt child; deleted by the destructor
    QAlarmCommon *m_alarmCommon = nullptr;         // Qt child
    int m_showState = 0;                           // 0 closed or closing, -1 open
    QList<AlarmEventHandleInfo_t> m_pageList;      // the page on show, in display order
    QList<AlarmEventHandleInfo_t> m_selectedList;  // written by BtnHandleAlarmInfo
    QString m_userName;
    int m_pageIndex = 0;
    int m_totalNum = 0;
    int m_alarmType = -1;
    bool m_loading = false;
    QColor m_bgColor;
    QColor m_hoverColor;
    QColor m_picBgColor;
    QColor m_textColor;
    QColor m_detailColor;
    QColor m_badgeTextColor;
    QColor m_badgeColor;
    std::unique_ptr<QAlarmEventDayQuery> m_dayQuery;
    std::unique_ptr<UnhandledEventQuery> m_query;
    std::unique_ptr<AlarmEventCardPainter> m_painter;

    // The input and the result of a job, handed over across the wait.
    struct BatchInput
    {
        bool all = false;
        int alarmType = -1;
        QList<AlarmEventHandleInfo_t> page;
    };
    BatchInput m_batchInput;
    int m_writeResult = -1;
    int m_contentGeneration = 0; // counts the SetAlarmList calls
};

} // namespace VarnelUI
