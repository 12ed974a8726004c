// The stand-in host's alarms: the shell's alarm source, the host modules behind it, and an alarm
// raised on the host's thread travelling into the plug-in's tab.
#include <AlarmEventRecorder.h>
#include <AlarmHostMenu.h>
#include <AlarmSource.h>
#include <PluginFixture.h>
#include <SnapshotPainter.h>
#include <SnapshotRetention.h>
#include <StandinModules.h>

#include <SystemCommon/AlarmEventDBManager.h>
#include <SystemCommon/AlarmEventStatusManager.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/AlarmSchemeManager.h>
#include <SystemCommon/IACSAlarmEventListener.h>
#include <SystemCommon/IAlarmEventListener.h>
#include <localrecord/LocalRecordModule.h>
#include <recordfile/RecordFile.h>

#include <QDir>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <set>
#include <tuple>

using VarnelHost::AlarmSource;
using VarnelHost::AlarmSourceTiming;
using VarnelHost::StandinModules;
using VarnelHost::StandinModulesSetup;

using VarnelTest::AlarmEventRecorder;

namespace {

// Quick devices: what follows an alarm comes within milliseconds.
AlarmSourceTiming quickTiming()
{
    // Values not set here keep their AlarmSourceTiming defaults, the snapshot limit among them.
    // The tests wait 60 ms for disappearances, which holds only while disappearMaxMs stays well
    // under that.
    AlarmSourceTiming timing;
    timing.lateSnapshotMaxMs = 30;
    timing.disappearMinMs = 5;
    timing.disappearMaxMs = 20;
    return timing;
}

// Registered with the host's alarm event manager for the length of a scope.
class ListeningScope
{
public:
    // Registers the one recorder through both listener interfaces, so ordinary and access-control
    // events land in the same list and AccessControl() on a call tells them apart. Only references
    // are kept: the manager and the recorder must outlive the scope, so declare the recorder
    // first.
    ListeningScope(AlarmEventManager &manager, AlarmEventRecorder &recorder)
        : m_manager(manager)
        , m_recorder(recorder)
    {
        m_manager.AddAlarmEventListener(&m_recorder);
        m_manager.AddACSAlarmEventListener(&m_recorder);
    }
    // Mirrors both registrations. Leaving one out would leave the manager with a pointer to a
    // recorder that is destroyed soon after.
    ~ListeningScope()
    {
        m_manager.RemoveAlarmEventListener(&m_recorder);
        m_manager.RemoveACSAlarmEventListener(&m_recorder);
    }

private:
    AlarmEventManager &m_manager;
    AlarmEventRecorder &m_recorder;
};

// Receives what the tab's own feed hands to the tab, connected as the tab connects.
class FeedProbe : public QObject
{
    Q_OBJECT

public:
    // Needs no lock: with the default connection type Qt runs the slot in the thread the probe
    // lives in, even when the signal is emitted from another one. The test must therefore keep its
    // event loop turning to see anything arrive.
    QVector<AlarmEvent_t> events;

public slots:
    // Qt drops the const reference when it normalises signatures, which is why
    // SLOT(Take(AlarmEvent_t)) finds this slot.
    void Take(const AlarmEvent_t &event) { events.append(event); }
};

// Counts what the database holds for the current local day, both appearances and disappearances,
// whichever device they came from.
int todaysEvents(AlarmEventDBManager &database)
{
    AlarmQueryCondition today;
    today.tStart = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    // The last second of the day rather than the next midnight, so that an event stamped exactly
    // 00:00:00 tomorrow stays out of the range.
    today.tEnd = today.tStart + 24 * 3600 - 1;
    // Starts at a value no test expects, so a query that never writes the count cannot pass for an
    // empty day.
    int count = -1;
    database.QueryAlarmDateNum(today, -1, count, -1);
    return count;
}

// Assigns a state to each known device instead of only switching some off: an id in keepOnline is
// put online even if it was offline before.
void takeOffline(StandinModules &modules, const std::set<int64_t> &keepOnline)
{
    std::vector<int64_t> ids;
    modules.Devices().GetAllDeviceIds(ids);
    for (const int64_t id : ids)
        modules.Devices().SetDeviceOnline(id, keepOnline.count(id) > 0);
}

// Compares the whole text, including the & of a mnemonic, so "&Devices" matches and "Devices" does
// not. Submenus are found too, as their entry carries the menu's title. Gives null when nothing
// matches.
QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Opens a submenu of the menu as a click would: its entries are made as it opens.
QMenu *openSubmenu(QMenu *menu, const QString &text)
{
    // The menu itself must not be null, since findAction reads its actions at once. A missing
    // entry, or one that has no submenu, gives null.
    QAction *entry = findAction(menu, text);
    if (!entry || !entry->menu())
        return nullptr;
    // Slots connected directly run before emit returns, so the entries are there when the caller
    // searches the menu, and no popup has to be shown and closed.
    emit entry->menu()->aboutToShow();
    return entry->menu();
}

// Looks for the pair of scheme key and type: a key configured for other types only does not count.
// The schemes are read anew on each call.
bool isConfigured(StandinModules &modules, const QString &schemeKey, int alarmType)
{
    QMap<AlarmSchemeKey, AlarmSchemeRecord> schemes;
    modules.AlarmSchemes().QueryAllAlarmScheme(schemes);
    return schemes.contains({schemeKey, alarmType});
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a test from the slot of the same
// name ending in _data. The class has no fields, so a test depends on nothing an earlier one left
// in it.
class tst_AlarmSource : public QObject
{
    Q_OBJECT

private slots:
    void hostAlarmReachesTheTab();
    void sourceRaisesConfiguredAlarmsOfOnlineDevices();
    void accessControlEventsCarryMarksAndNameTheirDoor();
    void busyPaintersDropSnapshotsRatherThanQueueThem_data();
    void busyPaintersDropSnapshotsRatherThanQueueThem();
    void snapshotsKeptForStoredDaysWithinTheCap();
    void snapshotOfAnyAlarmTypePaints_data();
    void snapshotOfAnyAlarmTypePaints();
    void someCameraAlarmsCarryARecording();
    void hostMenuDrivesDevicesAndDisplay();
    void brokenFixtureIsRefused_data();
    void brokenFixtureIsRefused();
    void shellRefusesToStartWithABrokenFixture();
    void dataFolderKeepsTheAlarmsAcrossRuns();
};

// Follows one alarm the whole way: raised by a source on the fixture's own modules, stored, handed
// to the tab's feed, and caught where the tab would receive it.
void tst_AlarmSource::hostAlarmReachesTheTab()
{
    VarnelTest::PluginFixture kit;
    QWidget *tab = kit.BuildTab();
    QVERIFY2(tab, qPrintable(kit.Driver().errorString()));
    tab->show();
    QObject *feed = nullptr;
    // Looks at direct children only, and by class name, because the test has no type to cast to.
    // The name must match the class's full name with its namespace.
    for (QObject *child : tab->children()) {
        if (qstrcmp(child->metaObject()->className(), "VarnelUI::QAlarmEventDataManage") == 0)
            feed = child;
    }
    QVERIFY(feed);
    FeedProbe probe;
    // By signature on purpose: the feed is the plug-in's class, reached only as a QObject, and
    // the event travels under the name it is registered by.
    QVERIFY(QObject::connect(feed, SIGNAL(signalAlarmEventOccur(AlarmEvent_t)), &probe,
                             SLOT(Take(AlarmEvent_t))));

    QTemporaryDir data;
    StandinModules &modules = kit.Services().Modules();
    AlarmSourceTiming noDisappearance = quickTiming();
    // A minute is far longer than this test should take, so no disappearance joins the single
    // event the checks below count.
    noDisappearance.disappearMinMs = noDisappearance.disappearMaxMs = 60000;
    AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), noDisappearance, 7);
    QVERIFY(source.RaiseOne(302));
    // Retries while running the event loop, which a delivery from another thread needs before it
    // can reach the probe.
    QTRY_COMPARE(probe.events.size(), 1);

    const AlarmEvent_t &event = probe.events.first();
    QCOMPARE(event.iAlarmType, 302);
    QVERIFY2(event.iEventId > 0, "the host stores an event before it hands it on");
    QCOMPARE(todaysEvents(modules.Database()), 1);
    // The event may arrive before its picture has been written, so the file is waited for and not
    // checked once.
    QTRY_VERIFY(QFile::exists(event.strPicPath));
    QCOMPARE(QImage(event.strPicPath).size(), QSize(640, 360));
}

// Raises a burst with one device offline, then checks each event the listeners saw: its source is
// configured or a door's, its device is online, and it is stored with a picture of its own.
void tst_AlarmSource::sourceRaisesConfiguredAlarmsOfOnlineDevices()
{
    QTemporaryDir data;
    StandinModules modules;
    const int64_t offline = 5000000002LL;
    QVERIFY(modules.Devices().SetDeviceOnline(offline, false));
    AlarmEventRecorder recorder;
    ListeningScope listening(modules.AlarmEvents(), recorder);
    QVector<AlarmEvent_t> raised;
    {
        AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), quickTiming(), 11);
        QCOMPARE(source.RaiseBurst(200), 200);
        // Longer than the 20 ms disappearMaxMs, so disappearances come due before the Flush and
        // the recorder is read only after that.
        QTest::qWait(60); // the disappearances follow
        modules.AlarmEvents().Flush();
        // Waits while the source is still alive, since a late picture can be written after its
        // event was delivered.
        for (const AlarmEventRecorder::Call &call : recorder.Calls())
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(call.event.strPicPath),
                                      qPrintable(call.event.strPicPath), 10000);
    }

    const QVector<AlarmEventRecorder::Call> calls = recorder.Calls();
    // The burst gives 200 events, so anything above that has to come from disappearances.
    QVERIFY(calls.size() > 200);
    // One stored row for each event handed out: neither lost on the way to the database nor stored
    // twice.
    QCOMPARE(todaysEvents(modules.Database()), calls.size());
    std::set<QString> pictures;
    int disappearances = 0;
    for (const AlarmEventRecorder::Call &call : calls) {
        const AlarmEvent_t &event = call.event;
        if (call.AccessControl())
            QCOMPARE(event.strSourceKey, event.strSourceId); // the door's own source
        else
            QVERIFY2(isConfigured(modules, event.strSourceKey, event.iAlarmType),
                     qPrintable(event.strSourceKey));
        // A source id starts with the device id and a '$', as in 5000000002$1$0$1. Including the
        // '$' keeps a longer id with the same leading digits from matching.
        QVERIFY(!event.strSourceId.startsWith(QString::number(offline) + QLatin1Char('$')));
        // Checks the routing both ways: these three types come through the access-control
        // listener, and no other type does.
        QCOMPARE(call.AccessControl(),
                 event.iAlarmType == 24 || event.iAlarmType == 25 || event.iAlarmType == 579);
        QVERIFY(event.iEventId > 0);
        QVERIFY(event.iAction == 1 || event.iAction == 2);
        disappearances += event.iAction == 2;
        pictures.insert(event.strPicPath);
    }
    QVERIFY(disappearances > 0);
    // A set drops duplicates, so equal sizes mean that no two events share a picture, not even an
    // alarm and its disappearance.
    QCOMPARE(int(pictures.size()), calls.size());
}

// The handling dialog's "View Replay" finds these through the local-record module.
void tst_AlarmSource::someCameraAlarmsCarryARecording()
{
    QTemporaryDir data;
    StandinModules modules;
    // Set before the source exists, so that the recordings it makes and the queries below use the
    // same temporary folder.
    modules.LocalRecords().SetRecordFolder(data.filePath(QStringLiteral("LocalRecord")));
    AlarmEventRecorder recorder;
    ListeningScope listening(modules.AlarmEvents(), recorder);
    AlarmSourceTiming noDisappearance = quickTiming();
    noDisappearance.disappearMinMs = noDisappearance.disappearMaxMs = 60000;
    {
        AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), noDisappearance, 5);
        QCOMPARE(source.RaiseBurst(60), 60);
    } // waits for the files
    modules.AlarmEvents().Flush();

    int withRecording = 0;
    for (const AlarmEventRecorder::Call &call : recorder.Calls()) {
        std::list<Rkm::LocalRecordEntry> records;
        // Asks with the event's own time, type and source id, so a recording filed under different
        // values would not be found.
        modules.LocalRecords().QueryLocalRecords(call.event.tAlarmTime, call.event.iAlarmType,
                                                 call.event.strSourceId.toStdString(), records);
        // Counts events that have a recording, not recordings: an event with two entries still
        // adds one.
        withRecording += records.empty() ? 0 : 1;
        for (const Rkm::LocalRecordEntry &record : records) {
            Rkm::Standin::RecordFileReader reader;
            QVERIFY(reader.Open(QString::fromStdString(record.FilePath())));
            QCOMPARE(reader.FrameCount(), 16);
        }
    }
    // Strict at both ends: recordings must turn up for some alarms and be absent for others, so
    // both cases are there to be shown.
    QVERIFY2(withRecording > 0 && withRecording < recorder.Calls().size(),
             qPrintable(QString::number(withRecording)));
}

void tst_AlarmSource::accessControlEventsCarryMarksAndNameTheirDoor()
{
    QTemporaryDir data;
    StandinModules modules;
    // With no other device online, every event has to come through the access-control listener,
    // which the first loop below verifies.
    takeOffline(modules, {5000000006LL}); // the access controller alone
    AlarmEventRecorder recorder;
    ListeningScope listening(modules.AlarmEvents(), recorder);
    {
        AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), quickTiming(), 3);
        // Large enough for the rarer of the eight mark combinations to turn up at least once.
        QCOMPARE(source.RaiseBurst(400), 400);
        QTest::qWait(60);
        modules.AlarmEvents().Flush();
    }

    // (action, valid, skip) -> events seen
    QMap<std::tuple<int, bool, bool>, int> seen;
    for (const AlarmEventRecorder::Call &call : recorder.Calls()) {
        QVERIFY(call.AccessControl());
        ++seen[std::make_tuple(call.event.iAction, call.event.bValid, call.event.bSkipAcs)];
    }
    // Two actions, two valid states and two skip states make eight combinations. A combination
    // never seen reads as 0 from the map and fails with its values in the message.
    for (const int action : {1, 2}) {
        for (const bool valid : {false, true}) {
            for (const bool skip : {false, true})
                QVERIFY2(seen.value(std::make_tuple(action, valid, skip)) > 0,
                         qPrintable(QStringLiteral("action %1 valid %2 skip %3")
                                        .arg(action)
                                        .arg(valid)
                                        .arg(skip)));
        }
    }
    // The plain case, action 1, valid and not skipped, must outnumber all the other combinations
    // together.
    QVERIFY(seen.value(std::make_tuple(1, true, false)) > recorder.Calls().size() / 2);

    // A card of a door event shows the source its key names: the device and the door.
    int doors = 0;
    for (const AlarmEventRecorder::Call &call : recorder.Calls()) {
        const AlarmEvent_t &event = call.event;
        // Leaves out type 579, which also comes through the access-control listener but is not
        // checked for a door.
        if (event.iAlarmType != 24 && event.iAlarmType != 25)
            continue;
        ++doors;
        // value() gives an empty string past the end of the list, so a key that parses into too
        // few parts fails the check instead of reading out of bounds.
        const QStringList texts = AlarmSchemeCommon::ParseStrId(event.strSourceKey,
                                                                event.iAlarmType);
        QVERIFY2(!texts.value(1).isEmpty() && !texts.value(2).isEmpty(),
                 qPrintable(event.strSourceKey + QLatin1String(": ")
                            + texts.join(QLatin1Char('|'))));
    }
    // Without this the loop would pass even if no door event had come at all.
    QVERIFY(doors > 0);
}

// Every picture an event names is on disk once the source has ended, late ones included: the
// list would wait for a picture that never comes.
void tst_AlarmSource::busyPaintersDropSnapshotsRatherThanQueueThem_data()
{
    QTest::addColumn<int>("lateSnapshotMaxMs");
    // 30 ms at most, so these fall due within the 60 ms the test waits before it ends the source.
    QTest::newRow("late snapshots due while the source runs") << quickTiming().lateSnapshotMaxMs;
    // Ten minutes, so late pictures can still be outstanding when the source is destroyed, and the
    // files are required to exist even then.
    QTest::newRow("late snapshots still due when the source ends") << 600000;
}

void tst_AlarmSource::busyPaintersDropSnapshotsRatherThanQueueThem()
{
    QFETCH(int, lateSnapshotMaxMs);
    QTemporaryDir data;
    StandinModules modules;
    AlarmEventRecorder recorder;
    ListeningScope listening(modules.AlarmEvents(), recorder);
    AlarmSourceTiming busy = quickTiming();
    // Four waiting snapshots against a burst of 200 alarms forces most of them to be dropped.
    busy.maxPendingSnapshots = 4;
    busy.lateSnapshotMaxMs = lateSnapshotMaxMs;
    {
        AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), busy, 7);
        // Dropping a snapshot must not drop its alarm: all 200 are still raised.
        QCOMPARE(source.RaiseBurst(200), 200);
        QTest::qWait(60); // the disappearances follow, and late snapshots due by then
        modules.AlarmEvents().Flush();
    } // waits for the painters
    int withPicture = 0;
    for (const AlarmEventRecorder::Call &call : recorder.Calls()) {
        // A dropped snapshot shows as an empty path, so the event promises no picture and there is
        // nothing to look for.
        if (call.event.strPicPath.isEmpty())
            continue;
        ++withPicture;
        QVERIFY2(QFile::exists(call.event.strPicPath), qPrintable(call.event.strPicPath));
    }
    QVERIFY(recorder.Calls().size() > 200);
    // Some pictures must survive, yet fewer than half of the burst, which shows that the limit
    // really took effect.
    QVERIFY2(withPicture > 0 && withPicture < 100, qPrintable(QString::number(withPicture)));
}

// A day without events in the database loses its snapshots; then the oldest go until the
// folder is within the cap. Folders that are not days are left alone.
void tst_AlarmSource::snapshotsKeptForStoredDaysWithinTheCap()
{
    QTemporaryDir data;
    StandinModules modules;
    const QDate today = QDate::currentDate();
    // Only today and the day before yesterday get an event, so the folder from three days ago is
    // the one with nothing stored for it.
    for (const QDate &day : {today, today.addDays(-2)}) {
        AlarmEvent_t event;
        event.iAlarmType = 302;
        event.strSourceId = QStringLiteral("12$1$0$1");
        event.tAlarmTime = day.startOfDay().toSecsSinceEpoch() + 3600;
        QCOMPARE(modules.Database().InsertAlarmEvent(event), 0);
    }
    const QDir folder(data.path());
    const auto write = [&folder](const QString &day, int count) {
        // A QVERIFY that fails in here returns from the lambda only. The test is marked as failed,
        // but its body goes on.
        QVERIFY(folder.mkpath(day));
        for (int i = 0; i < count; ++i) {
            QFile file(folder.filePath(QStringLiteral("%1/0800%2-%3.jpg").arg(day).arg(i).arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Files of 1000 bytes each let the cap be read as a number of files: 5000 bytes are
            // five pictures.
            file.write(QByteArray(1000, 'x'));
        }
    };
    const auto name = [](const QDate &day) { return day.toString(QStringLiteral("yyyyMMdd")); };
    write(name(today.addDays(-3)), 2); // no event that day
    write(name(today.addDays(-2)), 3);
    write(name(today), 4);
    write(QStringLiteral("other"), 1);

    // The day folders hold 2 + 3 + 4 files, 9000 bytes. The day without events goes first and
    // leaves 7000, then the two oldest files of the next day go, which makes 5000. That is four
    // files removed; "other" counts neither towards the cap nor the result.
    const VarnelHost::SnapshotRetention::Result result
        = VarnelHost::SnapshotRetention::Prune(data.path(), modules.Database(), 5000, today);
    QCOMPARE(result.removedFiles, 4);
    QCOMPARE(result.keptBytes, int64_t(5000));
    // The folder itself has to go, not just the files in it.
    QVERIFY(!folder.exists(name(today.addDays(-3))));
    QCOMPARE(QDir(folder.filePath(name(today.addDays(-2)))).entryList(QDir::Files),
             QStringList{QStringLiteral("08002-2.jpg")});
    QCOMPARE(QDir(folder.filePath(name(today))).entryList(QDir::Files).size(), 4);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("other"))).entryList(QDir::Files).size(), 1);
}

void tst_AlarmSource::snapshotOfAnyAlarmTypePaints_data()
{
    QTest::addColumn<int>("alarmType");
    QTest::newRow("a camera type") << 302;
    // Negative and extreme types matter wherever a number is derived from the type: the smallest
    // int, for one, has no positive counterpart, so negating it overflows.
    QTest::newRow("none yet") << -1;
    QTest::newRow("largest") << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

// Fixtures may give any type: the picture is painted whole, its object inside the frame.
void tst_AlarmSource::snapshotOfAnyAlarmTypePaints()
{
    QFETCH(int, alarmType);
    VarnelHost::SnapshotScene scene;
    scene.cameraName = QStringLiteral("Gate / North");
    scene.alarmType = alarmType;
    const QImage picture = VarnelHost::PaintSnapshot(scene);
    QCOMPARE(picture.size(), QSize(640, 360));
    QVERIFY(!picture.isNull());
}

void tst_AlarmSource::hostMenuDrivesDevicesAndDisplay()
{
    QTemporaryDir data;
    StandinModules modules;
    AlarmSource source(modules, data.filePath(QStringLiteral("snapshots")), quickTiming(), 5);
    QMenu hostMenu;
    // Added before the alarm entries, to prove that those are inserted above an existing Quit and
    // do not follow it.
    QAction *quit = hostMenu.addAction(QStringLiteral("&Quit"));
    VarnelHost::AddAlarmHostMenu(&hostMenu, modules, source);
    QCOMPARE(hostMenu.actions().last(), quit);

    // The display switch follows the host however it was switched.
    QAction *stopRefresh = findAction(&hostMenu, QStringLiteral("&Stop Display Refresh"));
    QVERIFY(stopRefresh && !stopRefresh->isChecked());
    stopRefresh->trigger();
    QVERIFY(modules.DisplayStatus().IsDisplayRefreshStoped());
    // Switched in the host, past the menu. The action has to follow, and the check retries because
    // it may do so only once the event loop runs.
    modules.DisplayStatus().StopRefreshDisplay(false);
    QTRY_VERIFY(!stopRefresh->isChecked());

    AlarmEventRecorder recorder;
    ListeningScope listening(modules.AlarmEvents(), recorder);
    QMenu *raise = openSubmenu(&hostMenu, QStringLiteral("&Raise Alarm"));
    QVERIFY(raise);
    QAction *speeding = findAction(raise, QStringLiteral("Vehicle Speeding (562)"));
    QVERIFY(speeding);
    speeding->trigger();
    modules.AlarmEvents().Flush();
    QCOMPARE(recorder.Calls().size(), 1);
    QCOMPARE(recorder.Calls().first().event.iAlarmType, 562);

    const int64_t parking = 5000000002LL;
    QMenu *device = openSubmenu(openSubmenu(&hostMenu, QStringLiteral("&Devices")),
                                QStringLiteral("Parking DVR (%1)").arg(parking));
    QVERIFY(device);
    // The device starts online, so triggering the entry switches it off.
    findAction(device, QStringLiteral("Online"))->trigger();
    QVERIFY(!modules.Devices().IsDeviceOnline(parking));
    // Gives the device a stored event of its own, so that deleting the device has something to
    // take out of the database.
    AlarmEvent_t stored;
    stored.iAlarmType = 5;
    stored.iAction = 1;
    stored.strSourceId = QStringLiteral("%1$1$0$1").arg(parking);
    stored.tAlarmTime = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(modules.Database().InsertAlarmEvent(stored), 0);
    findAction(device, QStringLiteral("Delete"))->trigger();
    KelvoLogic::DeviceInfo info;
    // -1 is the answer for a device that is no longer known.
    QCOMPARE(modules.Devices().GetDeviceInfo(parking, info), -1);
    // Two events were stored today, the speeding alarm and the one inserted above. Deleting the
    // device removes the second along with it.
    QCOMPARE(todaysEvents(modules.Database()), 1); // the speeding alarm only
    // The submenu is opened again because its entries are made on opening; the one opened earlier
    // still reflects the device list from before the deletion.
    QVERIFY(!findAction(openSubmenu(&hostMenu, QStringLiteral("&Devices")),
                        QStringLiteral("Parking DVR (%1)").arg(parking)));
}

// Each row pairs a fixture's content with a word the error must contain, so a refusal for the
// wrong reason fails as well.
void tst_AlarmSource::brokenFixtureIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not JSON") << QByteArray("{\"devices\": [") << "JSON";
    QTest::newRow("no devices") << QByteArray(R"({"alarmSchemes": []})") << "devices";
    QTest::newRow("no alarm schemes")
        << QByteArray(R"({"devices": [{"id": 7, "name": "Gate", "type": 20}]})") << "alarmSchemes";
    QTest::newRow("scheme without types")
        << QByteArray(R"({"devices": [], "alarmSchemes": [{"deviceId": 7, "channelId": 70}]})")
        << "alarmTypes";
    QTest::newRow("no such file") << QByteArray() << "cannot be read";
}

void tst_AlarmSource::brokenFixtureIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fixture.json"));
    // Empty content stands for the missing file: nothing is written, and the path leads nowhere.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    StandinModules modules;
    StandinModulesSetup setup;
    setup.fixturePath = path;
    QString error;
    QVERIFY(!modules.Configure(setup, &error));
    // The message must name both the file and the problem, so that whoever wrote the fixture knows
    // where to look.
    QVERIFY2(error.contains(path) && error.contains(problem), qPrintable(error));
}

void tst_AlarmSource::shellRefusesToStartWithABrokenFixture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fixture.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[1, 2");
    // Closing writes out what QFile still buffers; the shell, a separate process, would otherwise
    // not see the content.
    file.close();

    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the shell run on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    shell.setProcessEnvironment(environment);
    shell.start(QDir(qEnvironmentVariable("VARNEL_BIN_DIR")).filePath(QStringLiteral("varnel-host")),
                {QStringLiteral("--fixture"), path, QStringLiteral("--data"),
                 folder.filePath(QStringLiteral("data")), QStringLiteral("--quit-after"),
                 QStringLiteral("0")});
    // Also false when the program could not be started, so a missing executable fails here and not
    // at the exit code.
    QVERIFY(shell.waitForFinished(60000));
    const QString complaint = QString::fromLocal8Bit(shell.readAllStandardError());
    QCOMPARE(shell.exitCode(), 5);
    QVERIFY2(complaint.contains(path) && complaint.contains(QStringLiteral("JSON")),
             qPrintable(complaint));
}

void tst_AlarmSource::dataFolderKeepsTheAlarmsAcrossRuns()
{
    QTemporaryDir data;
    StandinModulesSetup setup;
    setup.dataFolder = data.path();
    setup.seedHistoryDays = 7;
    AlarmQueryCondition history;
    history.tStart = std::numeric_limits<int64_t>::min();
    // The last second before today. Seeded history is counted up to there, and alarms raised
    // during the test fall outside it.
    history.tEnd = QDate::currentDate().startOfDay().toSecsSinceEpoch() - 1;
    int seeded = 0;
    {
        // The first run lives in its own scope: its modules are destroyed before the second set
        // opens the same data folder.
        StandinModules modules;
        QString error;
        QVERIFY2(modules.Configure(setup, &error), qPrintable(error));
        QCOMPARE(modules.Database().QueryAlarmDateNum(history, -1, seeded, -1), 0);
        QVERIFY(seeded > 0);
        AlarmEvent_t event;
        event.iAlarmType = 5;
        event.iAction = 1;
        event.strSourceId = QStringLiteral("5000000001$1$0$2");
        event.tAlarmTime = QDateTime::currentSecsSinceEpoch();
        // The same event three times over must be stored as three, since the second run expects a
        // count of 3.
        for (int i = 0; i < 3; ++i)
            modules.AlarmEvents().RaiseAlarmEvent(event);
        // Events still on their way have to reach the database before the modules go out of scope.
        modules.AlarmEvents().Flush();
    }

    StandinModules modules;
    QString error;
    QVERIFY2(modules.Configure(setup, &error), qPrintable(error));
    // Exactly the three raised in the first run: they survived the restart, and seeding added
    // nothing to today.
    QCOMPARE(todaysEvents(modules.Database()), 3);
    int history2 = 0;
    QCOMPARE(modules.Database().QueryAlarmDateNum(history, -1, history2, -1), 0);
    QCOMPARE(history2, seeded); // seeded once, not on every start
    QVERIFY(QFile::exists(data.filePath(QStringLiteral("varnel.log"))));
}

// Supplies main() with the application object that the widgets and menus need. The moc file is
// included after it because the Q_OBJECT classes are defined in this source file and not in a
// header.
QTEST_MAIN(tst_AlarmSource)
#include "tst_alarmsource.moc"
