#include "PopupFixture.h"

#include <HandlingDialogs.h>

#include <AlarmListDetailDlg.h>
#include <QAlarmEventListsView.h>
#include <QAlarmEventMainWnd.h>
#include <AlarmEventCardPainter.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <TqGui/TqCustomDialog.h>
#include <TqGui/TqMessageNotify.h>
#include <UICommonModule/CFloatDialog.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QGraphicsPixmapItem>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <map>

using VarnelUI::AlarmEventCardPainter;
using VarnelUI::AlarmListDetailDlg;

namespace {

QList<int> newestFirst(QList<int> ids)
{
    std::reverse(ids.begin(), ids.end());
    return ids;
}

int handleStateOf(AlarmEventDBManager &database, int eventId)
{
    AlarmQueryCondition cond;
    cond.tStart = 0;
    cond.tEnd = std::numeric_limits<int64_t>::max();
    QList<AlarmEventHandleInfo_t> events;
    database.QueryAlarmCurDayDate(cond, -1, events);
    for (const AlarmEventHandleInfo_t &event : qAsConst(events)) {
        if (event.iEventId == eventId)
            return event.iHandleState;
    }
    return 0;
}

QStringList notifications()
{
    QStringList texts;
    for (const auto &entry : TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->Shown())
        texts << entry.text;
    return texts;
}

// Once the dialog of that class runs, handles it as the operator does: "Handled", then Confirm.
void confirmHandledWhenShown(const char *className)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, className] {
        QWidget *dialog = RunningDialog(className);
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        VarnelTest::ConfirmHandled(dialog);
    });
    poll->start();
}

} // namespace

// The pop-up list of today's unhandled events: pages of 18 queried afresh, the ten oldest when a
// page runs short, the selection and "All", the writes of single and batch handling, and the ways
// its modal run ends.
class tst_Popup : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstPageIsShownAsGiven();
    void scrollingTurnsPagesAndFallsBackToTheOldest();
    void scrollReportsThatDoNotTurnAPage_data();
    void scrollReportsThatDoNotTurnAPage();
    void shorterPageLeavesNoStaleCard();
    void selectingCardsDrivesAll();
    void pageLoadedWithAllCheckedIsSelected();
    void handledCardShowsNoButtons();

    void singleHandlingWritesAndRefillsThePage();
    void failedWriteKeepsCardsAndTotal();
    void allHandlesEveryUnhandledEventOfTheDay();
    void batchReceivesConvertedExtraInformation();
    void handleWithNothingSelectedTellsTheOperator();

    void modalRunEnds_data();
    void modalRunEnds();
    void dayChangeResetsTheOpenPopup();
};

void tst_Popup::init()
{
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
}

void tst_Popup::firstPageIsShownAsGiven()
{
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(7);
    f.Open();
    QCOMPARE(f.CardIds(), newestFirst(ids));
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (7)"));
}

void tst_Popup::scrollingTurnsPagesAndFallsBackToTheOldest()
{
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(25);
    f.Open();
    const QList<int> newest = newestFirst(ids).mid(0, 18);
    QCOMPARE(f.CardIds(), newest);

    // Page 1 holds 7 events: the ten oldest stand in for it, oldest first.
    f.ScrollReport(0, 1000, 1000);
    QCOMPARE(f.CardIds(), ids.mid(0, 10));
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (25)"));

    // No page 2: nothing changes.
    f.ScrollReport(0, 1000, 1000);
    QCOMPARE(f.CardIds(), ids.mid(0, 10));

    f.ScrollReport(0, 1000, 0);
    QCOMPARE(f.CardIds(), newest);
    // Back on page 0, a turn to the top goes nowhere.
    f.ScrollReport(0, 1000, 0);
    QCOMPARE(f.CardIds(), newest);
}

void tst_Popup::scrollReportsThatDoNotTurnAPage_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("top of page 0") << 0 << 1000 << 0;
    QTest::newRow("between the ends") << 0 << 1000 << 500;
}

void tst_Popup::scrollReportsThatDoNotTurnAPage()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(40);
    f.Open();
    f.ScrollReport(minimum, maximum, value);
    QCOMPARE(f.CardIds(), newestFirst(ids).mid(0, 18));
}

void tst_Popup::shorterPageLeavesNoStaleCard()
{
    PopupFixture f;
    f.StoreEvents(18);
    f.Open();
    QCOMPARE(f.Cards().size(), 18);
    QList<AlarmEventHandleInfo_t> none;
    f.Popup().SetAlarmList(-1, none, 0);
    QVERIFY(f.Cards().isEmpty());
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (0)"));
}

void tst_Popup::selectingCardsDrivesAll()
{
    PopupFixture f;
    f.StoreEvents(3);
    f.Open();
    f.Panel().DirectShow(true);
    for (int i = 0; i < 3; ++i)
        f.ClickCardButton(i, AlarmEventCardPainter::kSelectButton);
    QCOMPARE(f.AllState(), Qt::Checked);
    f.ClickCardButton(1, AlarmEventCardPainter::kSelectButton);
    QCOMPARE(f.AllState(), Qt::PartiallyChecked);
    f.ClickCardButton(0, AlarmEventCardPainter::kSelectButton);
    f.ClickCardButton(2, AlarmEventCardPainter::kSelectButton);
    QCOMPARE(f.AllState(), Qt::Unchecked);
    QVERIFY(f.View().GetAllSelectItems().isEmpty());

    f.ClickAll();
    QCOMPARE(f.AllState(), Qt::Checked);
    QCOMPARE(f.View().GetAllSelectItems().size(), 3);
}

void tst_Popup::pageLoadedWithAllCheckedIsSelected()
{
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(30);
    f.Open();
    f.Panel().DirectShow(true);
    f.ClickAll();
    f.ScrollReport(0, 1000, 1000);
    QCOMPARE(f.CardIds(), newestFirst(ids).mid(18));
    QCOMPARE(f.View().GetAllSelectItems().size(), 12);
}

void tst_Popup::handledCardShowsNoButtons()
{
    PopupFixture f;
    AlarmEventHandleInfo_t handled
        = VarnelTest::MakeAlarmEvent(12, 1, 302,
                                     QDateTime(PopupFixture::Day, QTime(9, 0)).toSecsSinceEpoch(),
                                     2);
    handled.iEventId = 99;
    QList<AlarmEventHandleInfo_t> page{handled};
    f.Popup().SetAlarmList(-1, page, 1);
    f.Panel().DirectShow(true);
    QGraphicsItem *card = f.Cards().value(0);
    QVERIFY(card);
    QTest::qWait(100);
    f.View().viewport()->repaint();
    std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
    f.View().GetOperateBtnItem(card, buttons);
    QCOMPARE(int(buttons.size()), 2);
    for (const auto &entry : buttons)
        QVERIFY2(!entry.first->isVisible(), "a handled card offers no button");
}

void tst_Popup::singleHandlingWritesAndRefillsThePage()
{
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(25);
    f.Open();
    QSignalSpy written(&f.Popup(), &AlarmListDetailDlg::SignalAlarmStatusChanged);
    const int first = f.CardIds().value(0);
    QVERIFY(f.RunModal([&] {
        confirmHandledWhenShown("VarnelUI::HandleAlarmEventDlg");
        f.ClickCardButton(0, AlarmEventCardPainter::kHandleButton);
        f.Panel().reject();
    }));
    QCOMPARE(handleStateOf(f.Host().Database(), first), 2);
    QCOMPARE(written.count(), 1);
    const auto list = written.at(0).at(0).value<QList<AlarmEventHandleInfo_t>>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).iEventId, first);
    // The page ran short of 18 and was queried again: the next newest fills it.
    QCOMPARE(f.CardIds(), newestFirst(ids).mid(1, 18));
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (24)"));
}

void tst_Popup::failedWriteKeepsCardsAndTotal()
{
    PopupFixture f;
    f.StoreEvents(5);
    f.Open();
    const QList<int> before = f.CardIds();
    QSignalSpy written(&f.Popup(), &AlarmListDetailDlg::SignalAlarmStatusChanged);
    f.Host().Database().Close();
    QVERIFY(f.RunModal([&] {
        confirmHandledWhenShown("VarnelUI::HandleAlarmEventDlg");
        f.ClickCardButton(0, AlarmEventCardPainter::kHandleButton);
        f.Panel().reject();
    }));
    QCOMPARE(written.count(), 0);
    QCOMPARE(f.CardIds(), before);
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (5)"));
    QCOMPARE(notifications().size(), 1);
}

void tst_Popup::allHandlesEveryUnhandledEventOfTheDay()
{
    PopupFixture f;
    const QList<int> ids = f.StoreEvents(25);
    f.Open();
    f.Panel().DirectShow(true);
    f.ClickAll();
    QSignalSpy written(&f.Popup(), &AlarmListDetailDlg::SignalAlarmStatusChanged);
    confirmHandledWhenShown("VarnelUI::BatchHandleAlarmEventDlg");
    QMetaObject::invokeMethod(&f.Popup(), "OnBtnHandleClick");
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.at(0).at(0).value<QList<AlarmEventHandleInfo_t>>().size(), 25);
    for (int id : ids)
        QCOMPARE(handleStateOf(f.Host().Database(), id), 2);
    // With "All" the page is not queried again: every written card goes, the total with them.
    QVERIFY(f.Cards().isEmpty());
    QCOMPARE(f.Title(), QStringLiteral("Unhandled event (0)"));
    QCOMPARE(f.AllState(), Qt::Unchecked);
}

void tst_Popup::batchReceivesConvertedExtraInformation()
{
    PopupFixture f;
    // Two events, so that selecting the newest leaves "All" partly checked: with "All" the
    // batch takes the day's events as the database holds them.
    f.StoreEvents(1);
    QVector<AlarmEventHandleInfo_t> events{
        VarnelTest::MakeAlarmEvent(12, 1, 562,
                                   QDateTime(PopupFixture::Day, QTime(9, 0)).toSecsSinceEpoch())};
    SetAlarmInfoText(events[0], QStringLiteral("Lane 2$84km/h"));
    f.Host().Store(events);
    f.Open();
    f.Panel().DirectShow(true);
    f.ClickCardButton(0, AlarmEventCardPainter::kSelectButton);
    QCOMPARE(f.AllState(), Qt::PartiallyChecked);
    QSignalSpy written(&f.Popup(), &AlarmListDetailDlg::SignalAlarmStatusChanged);
    confirmHandledWhenShown("VarnelUI::BatchHandleAlarmEventDlg");
    QMetaObject::invokeMethod(&f.Popup(), "OnBtnHandleClick");
    QCOMPARE(written.count(), 1);
    const auto list = written.at(0).at(0).value<QList<AlarmEventHandleInfo_t>>();
    QCOMPARE(list.size(), 1);
    QVERIFY2(AlarmInfoText(list.at(0)).contains(QStringLiteral("84km/h")),
             qPrintable(AlarmInfoText(list.at(0))));
    QVERIFY(!AlarmInfoText(list.at(0)).contains(QLatin1Char('$')));
}

void tst_Popup::handleWithNothingSelectedTellsTheOperator()
{
    PopupFixture f;
    f.StoreEvents(3);
    f.Open();
    QMetaObject::invokeMethod(&f.Popup(), "OnBtnHandleClick");
    QCOMPARE(notifications(),
             QStringList{QStringLiteral("Check at least one event to be processed!")});
    QVERIFY(!RunningDialog("VarnelUI::BatchHandleAlarmEventDlg"));
}

void tst_Popup::modalRunEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("the panel's close button") << "close";
    QTest::newRow("the tab hidden") << "hide";
    QTest::newRow("the tab hidden while sliding in") << "early hide";
}

void tst_Popup::modalRunEnds()
{
    QFETCH(QString, how);
    PopupFixture f;
    f.StoreEvents(3);
    f.Open();
    if (how == QLatin1String("early hide")) {
        QTimer::singleShot(0, &f.Parent(), [&f] { f.Parent().hide(); });
        QVERIFY(f.RunModal(nullptr));
        return;
    }
    QVERIFY(f.RunModal([&] {
        if (how == QLatin1String("cancel"))
            f.Panel().findChild<QAbstractButton *>(QStringLiteral("btnCancel"))->click();
        else if (how == QLatin1String("close"))
            f.Panel().findChild<QAbstractButton *>(QStringLiteral("btnTqDialogClose"))->click();
        else
            f.Parent().hide();
    }));
    QVERIFY(!f.Panel().isVisible());
}

void tst_Popup::dayChangeResetsTheOpenPopup()
{
    PopupFixture f;
    f.StoreEvents(5);
    VarnelUI::QAlarmEventMainWnd window;
    window.SetResourceManagerList(&f.Host().Context());
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<VarnelUI::QAlarmEventListsView *>();
    QVERIFY(list);
    QString title;
    int cards = -1;
    QTimer::singleShot(300, &window, [&] {
        auto *panel = window.findChild<UICommonMdl::CFloatDialog *>();
        QVERIFY(panel);
        // The day changes while the pop-up is open: the list's day watch says so.
        emit list->SignalClearDate();
        QTimer::singleShot(100, &window, [&, panel] {
            title = panel->GetTitle();
            cards = panel->findChild<SystemCommon::CustomItemViewWidget *>()
                        ->GetGraphicsItems()
                        .size();
            panel->reject();
        });
    });
    QList<AlarmEventHandleInfo_t> page;
    QVERIFY(QMetaObject::invokeMethod(&window, "OnAlarmShow", Q_ARG(int, 302),
                                      Q_ARG(QList<AlarmEventHandleInfo_t> &, page), Q_ARG(int, 0)));
    QCOMPARE(cards, 0);
    QCOMPARE(title, QStringLiteral("Unhandled event (5)"));
}

QTEST_MAIN(tst_Popup)
#include "tst_popup.moc"
