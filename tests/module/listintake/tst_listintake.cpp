/*
 * Drives the list through its public intake calls and checks what comes out on four sides: the
 * listed records, the cards, the published counts and the unhandled number in the host's database.
 * Intake itself is checked at once, whereas cards and counts follow at a tick, so those checks
 * wait with a timeout. Each test, and each data row, gets a fresh fixture from init(). The last
 * test replaces it with a whole main window to follow an event from the feed into the list.
 */
#include "tst_listintake.h"
#include "IntakeFixture.h"

#include <CCurrentStateStandin.h>
#include <ModuleTable.h>
#include <OperatorName.h>
#include <QAlarmEventMainWnd.h>

#include <alarmevents/AlarmEventManagerStandin.h>
#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmInfoText.h>
#include <TqGui/TqSkin.h>
#include <TqPluginAPI/IUserInfoProvider.h>

#include <QtTest>

#include <cstring>

// Defined here because the header only forward-declares IntakeFixture, and the unique_ptr member
// needs the complete type to delete it.
tst_ListIntake::tst_ListIntake() = default;
tst_ListIntake::~tst_ListIntake() = default;

void tst_ListIntake::init()
{
    // The state type is set through a static call and so outlives a fixture; without this, the
    // flags of one recordOfAnEvent row would carry over into the next test.
    KelvoComponent::Standin::CCurrentStateStandin::SetType(0);
    m_fixture.reset(new IntakeFixture);
}

void tst_ListIntake::cleanup()
{
    m_fixture.reset();
}

void tst_ListIntake::newestHundredKeptNewestFirst()
{
    // One event more than the list keeps: id 1 drops out, which leaves 101 down to 2.
    for (int id = 1; id <= 101; ++id)
        m_fixture->List().AddAlarmEvent(IntakeFixture::Event(id, 302));
    const QList<int> ids = m_fixture->ListedIds();
    QCOMPARE(ids.size(), 100);
    QCOMPARE(ids.first(), 101);
    QCOMPARE(ids.last(), 2);

    // The next tick shows the first page and tells the host the list's own count.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->CardIds().size(), 18, 2000);
    // The first page holds 18 cards, here ids 101 down to 84.
    QCOMPARE(m_fixture->CardIds(), ids.mid(0, 18));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Database().UnHandleNum(), 100, 2000);
}

void tst_ListIntake::ignoredTypeChangesNothing()
{
    // The baseline is taken after setup, and the setup's own publish is cleared, so anything seen
    // after a full tick would come from this event.
    const QStringList comboBefore = m_fixture->ComboData();
    m_fixture->Published().clear();
    m_fixture->List().AddAlarmEvent(IntakeFixture::Event(7, 104));
    IntakeFixture::WaitPastTick();
    QVERIFY(m_fixture->ListedIds().isEmpty());
    QCOMPARE(m_fixture->ComboData(), comboBefore);
    QCOMPARE(m_fixture->Published().count(), 0);
}

void tst_ListIntake::otherDaysListedButNotCounted()
{
    // Setup has already published once, with no counts before the first bar.
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("|refresh|reset page"));
    // The three times sit on the edges of the day: its first second counts, while the second
    // before it and the next midnight do not. All three events are listed, but only the 302 is
    // counted.
    m_fixture->List().AddAlarmEvent(
        IntakeFixture::Event(1, 303, IntakeFixture::At(IntakeFixture::Day.addDays(-1), 23, 59, 59)));
    m_fixture->List().AddAlarmEvent(
        IntakeFixture::Event(2, 302, IntakeFixture::At(IntakeFixture::Day, 0)));
    m_fixture->List().AddAlarmEvent(
        IntakeFixture::Event(3, 5, IntakeFixture::At(IntakeFixture::Day.addDays(1), 0)));
    QCOMPARE(m_fixture->ListedIds(), QList<int>({3, 2, 1}));
    QVERIFY(m_fixture->ComboData().contains("303"));
    QVERIFY(m_fixture->ComboData().contains("5"));
    // Cleared after the adds, so the one publish waited for below is the tick's.
    m_fixture->Published().clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Published().count(), 1, 2000);
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:1/0|no refresh|same page"));
}

void tst_ListIntake::recordOfAnEvent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stateFlags");
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("infoAfter");

    // Fills szInfo to its last byte, so a reader that looks for a terminator would run past the
    // field.
    const QByteArray fullField(256, 'x'); // no NUL anywhere
    const QString eAcute = QString::fromUtf8("\xc3\xa9");
    // Types 49, 50, 52 and 53 take the word in the remark from the state flags, and flags of 0
    // leave nothing after the colon. Types 42, 47 and 55 take it from the info text instead.
    QTest::newRow("arming") << 49 << 1 << QByteArray() << "current state: Arming"
                            << "";
    QTest::newRow("zone bypass") << 50 << 6 << QByteArray() << "current state: Bypass"
                                 << "";
    QTest::newRow("subsystem disarmed") << 52 << 2 << QByteArray() << "current state: Disarm"
                                        << "";
    QTest::newRow("arming, state unknown") << 53 << 0 << QByteArray() << "current state: "
                                           << "";
    QTest::newRow("status keyword") << 42 << 1 << QByteArray("Fault") << "current state: Fault"
                                    << "Fault";
    QTest::newRow("status keyword 47") << 47 << 0 << QByteArray("Online") << "current state: Online"
                                       << "Online";
    QTest::newRow("status text filling its field")
        << 55 << 0 << fullField << "current state: " + QString(fullField) << QString(fullField);
    QTest::newRow("plain alarm keeps no remark") << 302 << 1 << QByteArray("human") << ""
                                                 << "human";
    // The text is split at the dollar sign: "Gate 3$80" gives the place "Gate 3" and the speed 80.
    QTest::newRow("car speed") << 562 << 0 << QByteArray("Gate 3$80") << ""
                               << "Gate 3;Car Speed:80";
    QTest::newRow("person at a door, non-ASCII")
        << 579 << 0 << QByteArray("Door|17|Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m") << ""
        << QString::fromUtf8("Door;User ID:17;Person Name:Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m");
    // The literal is in two pieces because a hex escape takes in every hex digit that follows:
    // written together, the C would become part of \xb0.
    QTest::newRow("temperature") << 183 << 0 << QByteArray("$36.5$0$1") << ""
                                 << QString::fromUtf8("Temperature:36.5\xc2\xb0"
                                                      "C");
    // 24 bytes of labels, then two-byte letters: 255 bytes would end inside one.
    QTest::newRow("overlong text cut between characters")
        << 579 << 0 << QByteArray("x|1|") + QString(126, eAcute.at(0)).toUtf8() << ""
        << QStringLiteral("x;User ID:1;Person Name:") + QString(115, eAcute.at(0));
}

void tst_ListIntake::recordOfAnEvent()
{
    QFETCH(int, type);
    QFETCH(int, stateFlags);
    QFETCH(QByteArray, info);
    QFETCH(QString, remark);
    QFETCH(QString, infoAfter);
    // Has to come after init(), which sets 0, and before the event goes in, since the record is
    // read back without waiting for a tick.
    KelvoComponent::Standin::CCurrentStateStandin::SetType(stateFlags);
    AlarmEvent_t event = IntakeFixture::Event(5, type);
    // Capped at the field size; a text of 256 bytes is therefore copied without a terminator.
    std::memcpy(event.szInfo, info.constData(), std::min<size_t>(info.size(), sizeof event.szInfo));
    m_fixture->List().AddAlarmEvent(event);

    // value(0) yields a default record when the list is empty, so a refused event fails the
    // comparisons below instead of reading out of range.
    const AlarmEventHandleInfo_t record = m_fixture->List().GetAlarmList().value(0);
    QCOMPARE(record.iEventId, 5);
    QCOMPARE(record.iHandleState, 16);
    QCOMPARE(record.strRemark, remark);
    QCOMPARE(AlarmInfoText(record), infoAfter);
    // In the overlong row 24 bytes of labels and 115 letters of two bytes make 254; one more
    // letter would need 256 and leave no room for a terminator.
    QVERIFY(AlarmInfoBytes(record).size() <= 256);
    QVERIFY(!record.bPicLoaded);
}

void tst_ListIntake::stoppedRefreshTakesInButDrawsOnResume()
{
    // One event is drawn and reported first, so the checks below have a known card and a count of
    // 1 that must not move.
    m_fixture->List().AddAlarmEvent(IntakeFixture::Event(1, 302));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->CardIds(), QList<int>({1}), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->Database().UnHandleNum(), 1, 2000);
    // Attached once the count of 1 has arrived, so it records later reports only.
    QSignalSpy reports(&m_fixture->Database(), &AlarmEventDBManager::SignalUnHandleNumChanged);
    m_fixture->Published().clear();

    // No SetRefreshStopped(true) comes before this: adding events this way is enough to hold back
    // cards and reports.
    for (int id = 2; id <= 11; ++id)
        m_fixture->List().AddAlarmEventNoRefresh(IntakeFixture::Event(id, 302));
    IntakeFixture::WaitPastTick();
    IntakeFixture::WaitPastTick();
    QCOMPARE(m_fixture->ListedIds().size(), 11);
    QCOMPARE(m_fixture->CardIds(), QList<int>({1}));
    QCOMPARE(reports.count(), 0);
    QVERIFY(m_fixture->Published().count() >= 1); // statistics still go out
    QCOMPARE(m_fixture->LastPublished(), QStringLiteral("302:11/0|no refresh|same page"));

    m_fixture->List().SetRefreshStopped(false);
    const QList<int> firstPage{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Checked without waiting: resuming draws the page and reports the count within the call.
    QCOMPARE(m_fixture->CardIds(), firstPage);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(m_fixture->Database().UnHandleNum(), 11);

    // One redraw: the next tick leaves the cards as they are.
    const QList<QGraphicsItem *> cards = m_fixture->Cards();
    IntakeFixture::WaitPastTick();
    // Compares the item pointers, because a second redraw could show the same ids on new items.
    QCOMPARE(m_fixture->Cards(), cards);
    QCOMPARE(m_fixture->CardIds(), firstPage);
}

void tst_ListIntake::operatorNameReadBoundedToItsField_data()
{
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    const QChar ae(0xE6);
    QTest::newRow("plain") << false << "operator"
                           << "operator";
    QTest::newRow("non-ASCII") << false << QString::fromUtf8("B\xc3\xa6rbel")
                               << QString::fromUtf8("B\xc3\xa6rbel");
    // Each letter takes two bytes. The field has 216 bytes, one of them for the terminator, so 107
    // letters (214 bytes) fit and a 108th would be cut in half.
    QTest::newRow("longer than the field: cut between characters, terminated")
        << false << QString(300, ae) << QString(107, ae);
    QTest::newRow("none") << false << ""
                          << "";
    QTest::newRow("a host that fills the field without terminator")
        << true << QString(216, 'n') << QString(216, 'n');
}

namespace {

// A host whose record holds exactly the given bytes, terminated or not.
class RawUserInfo : public TqPluginAPI::IUserInfoProvider
{
public:
    explicit RawUserInfo(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    int GetCurrentUserInfo(TqPluginAPI::UserInfoRecord *info) override
    {
        // Adds no terminator: 216 bytes fill szUserName completely, and the reader has to stop at
        // the field's size by itself.
        std::memcpy(info->szUserName, m_bytes.constData(),
                    std::min<size_t>(m_bytes.size(), sizeof info->szUserName));
        return 0;
    }

private:
    QByteArray m_bytes;
};

} // namespace

void tst_ListIntake::operatorNameReadBoundedToItsField()
{
    QFETCH(bool, raw);
    QFETCH(QString, name);
    QFETCH(QString, read);
    RawUserInfo rawHost(name.toUtf8());
    if (raw)
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::UserInfoProviderIndex,
                                                 &rawHost);
    else
        m_fixture->Host().Services().UserInfo().SetUserName(name);
    QCOMPARE(VarnelUI::ReadOperatorName(), read);
    VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::UserInfoProviderIndex, nullptr);
}

void tst_ListIntake::feedEventsReachTheListInTheTab()
{
    // Ends the host from init() before another is built, so the two never exist side by side;
    // cleanup() then resets an empty pointer.
    m_fixture.reset();
    // Declared before the window, so it is destroyed after it.
    VarnelTest::ModuleFixture host;
    VarnelUI::QAlarmEventMainWnd window;
    window.SetResourceManagerList(&host.Context());
    auto *list = window.findChild<VarnelUI::QAlarmEventListsView *>("wgtAlarmList");
    QVERIFY(list);
    // This device id does not fit in 32 bits, so the source id compared below also shows that it
    // came through the feed uncut. The event carries the real time, as this test fixes no clock.
    AlarmEvent_t event = VarnelTest::MakeAlarmEvent(5000000001, 1, 302,
                                                    QDateTime::currentSecsSinceEpoch());
    host.Services().Modules().AlarmEvents().RaiseAlarmEvent(event);
    host.Services().Modules().AlarmEvents().Flush();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetAlarmList().size(), 1, 2000);
    QCOMPARE(list->GetAlarmList().first().strSourceId, event.strSourceId);
    QVERIFY(list->GetAlarmList().first().iEventId != 0);
}

QTEST_MAIN(tst_ListIntake)
