// The whole tab as the operator meets it in the shell: the real plug-in loaded by the host, an
// alarm of the host's alarm source on a camera bound to a live-view window, handled from the
// window's alarm strip or from the pop-up list of a statistics ring, and the result in the host's
// alarm database as a plain query reads it.
#include "ModalStep.h"

#include <AlarmSource.h>
#include <CardEvents.h>
#include <HandlingDialogs.h>
#include <HostWindow.h>
#include <PluginFixture.h>
#include <StandinModules.h>

#include <charts/ChartReadback.h>

#include <KelvoModel/ACSUserDataManager.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/CustomItemViewWidget.h>
#include <SystemCommon/PixmapButtonEx.h>
#include <SystemCommon/QRealPlayCtrl.h>
#include <SystemCommon/RingDataBar.h>
#include <TqGui/TqDialog.h>
#include <TqPluginAPI/IAbstractWidget.h>

#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using SystemCommon::CustomItemViewWidget;
using SystemCommon::RingDataBar;
using SystemCommon::Standin::ChartReadback;
using VarnelTest::ModalStep;

namespace {

// Configured on the built-in gate fence camera only, which a new data folder binds to a window;
// its scheme opens no handling dialog of its own when the alarm comes.
constexpr int kFenceAlarmType = 316;
constexpr int kUnhandled = 16;
constexpr int kHandled = 2;
constexpr int kCardHandleButton = 1;
// A handled result waits at least 5 s in the list's confirmation queue, which a 5 s timer empties.
constexpr int kConfirmationWriteMs = 12000;
const char kHandlingDialog[] = "VarnelUI::HandleAlarmEventDlg";
const char kPopupPanel[] = "UICommonMdl::CFloatDialog";
const QString kOperator = QStringLiteral("Night Shift");

QString fenceAlarmName()
{
    return AlarmSchemeCommon::GetAlarmNameByType(kFenceAlarmType, false, 0);
}

// One alarm event as the host's database file holds it.
struct StoredEvent
{
    int eventId = 0;
    QString sourceId;
    int handleState = 0;
    QString handler;
    QString remark;
};

// Every stored event of the type, read past the host's own connection.
QList<StoredEvent> storedEvents(const QString &databaseFile, int alarmType)
{
    QList<StoredEvent> events;
    const QString connection = QStringLiteral("endtoend-readback");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databaseFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT event_id, source_id, handle_state, handler, "
                                         "remark FROM alarm_event WHERE alarm_type = ? "
                                         "ORDER BY event_id"));
            query.addBindValue(alarmType);
            if (query.exec()) {
                while (query.next()) {
                    events << StoredEvent{query.value(0).toInt(), query.value(1).toString(),
                                          query.value(2).toInt(), query.value(3).toString(),
                                          query.value(4).toString()};
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return events;
}

StoredEvent storedEvent(const QString &databaseFile, int eventId)
{
    for (const StoredEvent &event : storedEvents(databaseFile, kFenceAlarmType)) {
        if (event.eventId == eventId)
            return event;
    }
    return StoredEvent();
}

AlarmEventHandleInfo_t cardRecord(const CustomItemViewWidget &view, QGraphicsItem *card)
{
    QVariant data;
    view.GetVariantItem(card, data);
    return data.value<AlarmEventHandleInfo_t>();
}

bool handleButtonShown(const CustomItemViewWidget &view, QGraphicsItem *card)
{
    std::map<QGraphicsPixmapItem *, CustomItemBtn> buttons;
    view.GetOperateBtnItem(card, buttons);
    for (const auto &entry : buttons) {
        if (entry.second.iIndex == kCardHandleButton && entry.first->isVisible())
            return true;
    }
    return false;
}

// "<handled> of <all>" on the strip's ring of today's events.
QString ringCounts(const RingDataBar *ring)
{
    const auto &state = ChartReadback::Of(*ring);
    return QStringLiteral("%1 of %2").arg(state.value).arg(state.total);
}

// The operator's remark as stored: followed by the time of the handling.
QRegularExpression stampedRemark(const QString &remark)
{
    return QRegularExpression(
        QStringLiteral("^%1 Handling Time:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
            .arg(QRegularExpression::escape(remark)));
}

// The operator's result in a handling dialog: a remark, then "Handled" and Confirm. Returns the
// alarm the dialog showed.
QString handleWithRemark(QWidget *dialog, const QString &remark)
{
    auto *alarm = dialog->findChild<QLabel *>(QStringLiteral("lbAlarmName"));
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtRemark")))
        edit->setText(remark);
    VarnelTest::ConfirmHandled(dialog);
    return alarm ? alarm->text() : QString();
}

// The shell's set-up for one test: the host over a data folder of its own (the alarm database a
// file in it, the bindings of a new folder), the plug-in's tab in the host's window at
// 1920 x 1080, and the host's alarm source. It quits as the shell does: the plug-in is stopped
// and released before its tab goes.
class ShellRig
{
public:
    ShellRig()
    {
        VarnelHost::AlarmSourceTiming timing;
        timing.disappearMinMs = timing.disappearMaxMs = 600000; // no disappearance in the test
        m_kit.Services().UserInfo().SetUserName(kOperator);
        VarnelHost::StandinModulesSetup setup;
        setup.dataFolder = m_data.path();
        if (!m_kit.Services().Modules().Configure(setup, &m_error))
            return;
        m_tab = m_kit.BuildTab();
        if (!m_tab) {
            m_error = m_kit.Driver().errorString();
            return;
        }
        m_window.AddTab(*m_kit.TabProvider(), m_tab);
        m_window.resize(1920, 1080);
        m_window.show();
        m_source = std::make_unique<VarnelHost::AlarmSource>(m_kit.Services().Modules(),
                                                             m_data.filePath(
                                                                 QStringLiteral("snapshots")),
                                                             timing);
    }
    ~ShellRig()
    {
        m_source.reset();
        m_kit.Driver().Shutdown();
        m_window.DeleteTabs();
    }

    QString Error() const { return m_error; }
    QWidget *Tab() const { return m_tab; }
    VarnelHost::HostWindow &Window() { return m_window; }
    VarnelHost::StandinModules &Modules() { return m_kit.Services().Modules(); }
    VarnelHost::AlarmSource &Source() { return *m_source; }
    QString DatabaseFile() const { return m_data.filePath(QStringLiteral("alarm_events.sqlite")); }

    CustomItemViewWidget *Cards() const
    {
        return m_tab->findChild<CustomItemViewWidget *>(QStringLiteral("wgtAlarmEventView"));
    }
    RingDataBar *TodayRing() const
    {
        QWidget *strip = m_tab->findChild<QWidget *>(QStringLiteral("wgtAlarmStatistic"));
        return strip ? strip->findChild<RingDataBar *>(QStringLiteral("wgtRingBar")) : nullptr;
    }
    // The alarm strip over the window that the camera is bound to; null without a binding.
    QWidget *AlarmStrip(const QString &cameraId)
    {
        KelvoModel::tagVarnelWndInfo binding;
        QWidget *area = m_tab->findChild<QWidget *>(QStringLiteral("RealPlayWin"));
        auto *control = area ? area->findChild<QRealPlayCtrl *>() : nullptr;
        if (!control
            || !m_kit.Services().Modules().UserData().GetVarnelWndInfoForCameraId(cameraId, binding))
            return nullptr;
        return control->GetExtraMessageInfoWidget(binding.wndIndex);
    }

private:
    QTemporaryDir m_data;
    VarnelTest::PluginFixture m_kit;
    VarnelHost::HostWindow m_window; // after the kit: gone before the plug-in object
    QWidget *m_tab = nullptr;        // owned by the window
    std::unique_ptr<VarnelHost::AlarmSource> m_source;
    QString m_error;
};

PixmapButtonEx *stripHandleButton(QWidget *strip)
{
    for (PixmapButtonEx *button : strip->findChildren<PixmapButtonEx *>()) {
        if (button->toolTip() == QStringLiteral("Handle"))
            return button;
    }
    return nullptr;
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void alarmHandledFromTheWindowStrip();
    void alarmHandledFromTheRingsPopupList();

private:
    // Raises the fence alarm and waits for all that shows it: the stored event, its card on the
    // list's first page, the strip over its camera's window, the count on today's ring.
    void RaiseAndSee(ShellRig &rig, StoredEvent &event, QWidget *&strip);
    // Once handled: the card shows it, the window's strip is gone and today's ring counts it.
    void SeeHandled(ShellRig &rig, int eventId, QWidget *strip);
};

void tst_EndToEnd::RaiseAndSee(ShellRig &rig, StoredEvent &event, QWidget *&strip)
{
    QVERIFY2(rig.Tab(), qPrintable(rig.Error()));
    QVERIFY(QTest::qWaitForWindowExposed(&rig.Window()));
    CustomItemViewWidget *cards = rig.Cards();
    RingDataBar *ring = rig.TodayRing();
    QVERIFY(cards && ring);
    QTRY_COMPARE(ringCounts(ring), QStringLiteral("0 of 0"));

    QVERIFY(rig.Source().RaiseOne(kFenceAlarmType));
    rig.Modules().AlarmEvents().Flush();
    const QList<StoredEvent> stored = storedEvents(rig.DatabaseFile(), kFenceAlarmType);
    QCOMPARE(stored.size(), 1);
    event = stored.first();
    QCOMPARE(event.handleState, kUnhandled);

    // The list redraws once a second.
    QTRY_COMPARE_WITH_TIMEOUT(cards->GetGraphicsItems().size(), 1, 2500);
    QGraphicsItem *card = cards->GetGraphicsItems().first();
    QCOMPARE(VarnelTest::CardEventIds(*cards, {card}), QList<int>{event.eventId});
    QCOMPARE(cardRecord(*cards, card).iHandleState, kUnhandled);

    strip = rig.AlarmStrip(event.sourceId);
    QVERIFY2(strip, qPrintable(event.sourceId + QStringLiteral(" is bound to no window")));
    QTRY_VERIFY(strip->isVisible());
    QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("EventName"))->text(), fenceAlarmName());
    QTRY_COMPARE(ringCounts(ring), QStringLiteral("0 of 1"));
}

void tst_EndToEnd::SeeHandled(ShellRig &rig, int eventId, QWidget *strip)
{
    CustomItemViewWidget *cards = rig.Cards();
    QTRY_COMPARE(cardRecord(*cards, cards->GetGraphicsItems().value(0)).iHandleState, kHandled);
    QCOMPARE(VarnelTest::CardEventIds(*cards, cards->GetGraphicsItems()), QList<int>{eventId});
    QTRY_VERIFY2(!handleButtonShown(*cards, cards->GetGraphicsItems().first()),
                 "a handled card offers no handle button");
    QTRY_VERIFY(!strip->isVisible());
    QTRY_COMPARE(ringCounts(rig.TodayRing()), QStringLiteral("1 of 1"));
}

void tst_EndToEnd::alarmHandledFromTheWindowStrip()
{
    ShellRig rig;
    StoredEvent event;
    QWidget *strip = nullptr;
    RaiseAndSee(rig, event, strip);
    if (QTest::currentTestFailed())
        return;

    PixmapButtonEx *handle = stripHandleButton(strip);
    QVERIFY(handle && handle->isVisible());
    QString shownAlarm;
    ModalStep handling(kHandlingDialog, [&shownAlarm](QWidget *dialog) {
        shownAlarm = handleWithRemark(dialog, QStringLiteral("Fence checked from the window"));
    });
    // The click returns once the handling dialog it opens has closed.
    QTest::mouseClick(handle, Qt::LeftButton);
    QVERIFY2(handling.Ran(), "the strip's handle button opens no handling dialog");
    QVERIFY(!handling.TimedOut());
    QVERIFY2(shownAlarm.contains(fenceAlarmName()), qPrintable(shownAlarm));

    SeeHandled(rig, event.eventId, strip);
    QTRY_COMPARE_WITH_TIMEOUT(storedEvent(rig.DatabaseFile(), event.eventId).handleState, kHandled,
                              kConfirmationWriteMs);
    const StoredEvent written = storedEvent(rig.DatabaseFile(), event.eventId);
    QCOMPARE(written.handler, kOperator);
    QVERIFY2(stampedRemark(QStringLiteral("Fence checked from the window"))
                 .match(written.remark)
                 .hasMatch(),
             qPrintable(written.remark));
}

void tst_EndToEnd::alarmHandledFromTheRingsPopupList()
{
    ShellRig rig;
    StoredEvent event;
    QWidget *strip = nullptr;
    RaiseAndSee(rig, event, strip);
    if (QTest::currentTestFailed())
        return;

    RingDataBar *ring = rig.TodayRing();
    const QPoint centre(ring->width() / 2, ring->height() / 2);
    QCOMPARE(ring->AreaAt(centre), SystemCommon::RingArea_Ring);

    QString titleBefore;
    QString titleAfter;
    int cardsAfter = -1;
    QString problem;
    QString shownAlarm;
    QList<int> popupCards;
    QPointer<QWidget> panelShown;
    ModalStep popup(kPopupPanel, [&](QWidget *panel) {
        panelShown = panel;
        auto *view = panel->findChild<CustomItemViewWidget *>(QStringLiteral("wgtAlarmList"));
        if (!view || !QTest::qWaitFor([view] { return view->GetGraphicsItems().size() == 1; })) {
            problem = QStringLiteral("the pop-up list shows no card of the alarm");
            return;
        }
        auto *dialog = static_cast<TqGUI::TqDialog *>(panel);
        titleBefore = dialog->GetTitle();
        popupCards = VarnelTest::CardEventIds(*view, view->GetGraphicsItems());
        ModalStep handling(kHandlingDialog, [&shownAlarm](QWidget *handlingDialog) {
            shownAlarm = handleWithRemark(handlingDialog,
                                          QStringLiteral("Fence checked from the list"));
        });
        // Returns once the handling dialog, and the write it starts, are done.
        if (!VarnelTest::ClickCardButton(*view, view->GetGraphicsItems().first(), kCardHandleButton)
            || !handling.Ran() || handling.TimedOut()) {
            problem = QStringLiteral("the card's handle button opens no handling dialog");
            return;
        }
        titleAfter = dialog->GetTitle();
        cardsAfter = view->GetGraphicsItems().size();
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    });
    // The ring's click opens the pop-up list from the event loop, modally.
    QTest::mouseClick(ring, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY2_WITH_TIMEOUT(popup.Ran(), "the ring opens no pop-up list", 5000);
    // Cancel slides the panel out, which ends its modal run.
    QTRY_VERIFY_WITH_TIMEOUT(panelShown && !panelShown->isVisible(), 10000);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(!popup.TimedOut(), "the pop-up list did not close on Cancel");
    QCOMPARE(titleBefore, QStringLiteral("Unhandled event (1)"));
    QCOMPARE(popupCards, QList<int>{event.eventId});
    QVERIFY2(shownAlarm.contains(fenceAlarmName()), qPrintable(shownAlarm));
    // The pop-up writes at once, before its handling dialog has closed.
    const StoredEvent written = storedEvent(rig.DatabaseFile(), event.eventId);
    QCOMPARE(written.handleState, kHandled);
    QCOMPARE(written.handler, kOperator);
    QVERIFY2(stampedRemark(QStringLiteral("Fence checked from the list"))
                 .match(written.remark)
                 .hasMatch(),
             qPrintable(written.remark));
    QCOMPARE(cardsAfter, 0);
    QCOMPARE(titleAfter, QStringLiteral("Unhandled event (0)"));

    SeeHandled(rig, event.eventId, strip);
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
