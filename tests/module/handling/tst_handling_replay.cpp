/*
 * Follows "View Replay" from the button to the player: the click looks up local recordings for the
 * event's camera, offers them in a popup menu and plays the chosen one in a QAlarmEventPlayer.
 * Menu and player hold up the click in their own event loops, so a test registers its whenShown
 * callbacks before it clicks, and the callbacks read the widgets and end the loops. Two tests swap
 * the local-record module in the global module table and put it back. The last two close the
 * player or delete the dialog while a loop still runs, and use QPointer to see what is freed.
 */
#include "tst_handling.h"

#include "HandlingFixture.h"

#include <HandlingDialogs.h>

#include <HandleAlarmEventDlg.h>
#include <ModuleTable.h>

#include <SystemCommon/QAlarmEventPlayer.h>
#include <localrecord/LocalRecordModule.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <cstring>

using namespace VarnelTest;
using VarnelUI::HandleAlarmEventDlg;

namespace {

// Holds copies of what a menu action carries, because the menu and its actions do not outlive the
// click for long.
struct MenuEntry
{
    QString text;
    QString name;
    QString path;
    qint64 time;
    QString cameraId;
    QString toolTip;
};

// The recording's data travels in dynamic properties of the action. A property that is not set
// reads as an empty text or 0 and so shows up in the comparisons.
QList<MenuEntry> entriesOf(QWidget *menu)
{
    QList<MenuEntry> entries;
    for (QAction *action : menu->actions())
        entries << MenuEntry{action->text(),
                             action->property("strName").toString(),
                             action->property("strFilePath").toString(),
                             action->property("iTime").toLongLong(),
                             action->property("strCameraId").toString(),
                             action->toolTip()};
    return entries;
}

} // namespace

void tst_Handling::replayListsTheCameraRecordings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("eventChannel");
    QTest::addColumn<int>("recordedChannel");
    QTest::addColumn<int>("startOffsetSecs");
    QTest::addColumn<bool>("listed");
    QTest::newRow("the camera, around the alarm") << 302 << 2 << 2 << -3 << true;
    QTest::newRow("another channel") << 302 << 2 << 3 << -3 << false;
    // A start 1200 seconds, or 20 minutes, before the alarm is too early to be listed, while 3
    // seconds before is listed.
    QTest::newRow("long before the alarm") << 302 << 2 << 2 << -1200 << false;
    // The channel searched is not always the event's own: with type 201 an event of channel 3
    // finds the recording of channel 0, and with type 202 a recording of channel 3 itself is not
    // found.
    QTest::newRow("type 201: channel 0") << 201 << 3 << 0 << -3 << true;
    QTest::newRow("type 202: not its own channel") << 202 << 3 << 3 << -3 << false;
}

void tst_Handling::replayListsTheCameraRecordings()
{
    QFETCH(int, type);
    QFETCH(int, eventChannel);
    QFETCH(int, recordedChannel);
    QFETCH(int, startOffsetSecs);
    QFETCH(bool, listed);
    HandlingFixture fixture;
    QObject scope;
    const QString file = fixture.WriteRecording(kGateNvr, QStringLiteral("Main Gate NVR"),
                                                recordedChannel, kAlarmTime + startOffsetSecs);
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, eventChannel, type, kAlarmTime));
    QList<MenuEntry> entries;
    bool menuShown = false;
    whenShown(&scope, popupMenu, [&](QWidget *menu) {
        menuShown = true;
        entries = entriesOf(menu);
        menu->close();
    });
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    QTRY_VERIFY(menuShown || !listed); // without entries there is no menu to wait for
    if (!listed) {
        QVERIFY(!menuShown);
        QCOMPARE(HandlingFixture::NotificationTexts(), QStringList{"No records were found."});
        return;
    }
    QCOMPARE(entries.size(), 1);
    const MenuEntry &entry = entries.first();
    QCOMPARE(entry.path, file);
    // The entry carries the time of the alarm, not the start of the recording, which lies 3
    // seconds earlier in both listed rows.
    QCOMPARE(entry.time, kAlarmTime);
    // The id ends in the recorded channel and not the event's, so it ends in $2 for the first row
    // and in $0 for type 201.
    QCOMPARE(entry.cameraId, QStringLiteral("%1$1$0$%2").arg(kGateNvr).arg(recordedChannel));
    QVERIFY2(entry.name.startsWith(QStringLiteral("Main Gate NVR / ")), qPrintable(entry.name));
    QCOMPARE(entry.toolTip, entry.name);
    // The visible text may be shortened with an ellipsis, so the full name is required only in the
    // property and the tooltip.
    QVERIFY(entry.text == entry.name || entry.text.endsWith(QChar(0x2026)));
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_Handling::replayWithoutRecordingsSaysSo()
{
    HandlingFixture fixture;
    QObject scope;
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    // This recording matches the event, so the missing module alone explains that nothing is
    // found.
    fixture.WriteRecording(kGateNvr, QStringLiteral("Main Gate NVR"), 1, kAlarmTime);
    void *module = VarnelUI::ModuleTable::Global().Entry(
        VarnelUI::ModuleTable::LocalRecordModuleIndex);
    VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::LocalRecordModuleIndex, nullptr);
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    // Put back before the checks, because a failing QCOMPARE returns at once and would leave the
    // null entry in the global table.
    VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::LocalRecordModuleIndex, module);
    QCOMPARE(HandlingFixture::NotificationTexts(), QStringList{"No records were found."});
    QVERIFY(!QApplication::activePopupWidget());
}

namespace {

// A host whose entries fill every text field to its end, without a NUL.
class FullFieldRecords : public Rkm::Standin::LocalRecordModule
{
public:
    // Ignores what is asked for and adds one entry on each call.
    int QueryLocalRecords(int64_t, int, const std::string &,
                          std::list<Rkm::LocalRecordEntry> &records) override
    {
        Rkm::LocalRecordEntry entry;
        // sizeof covers the whole array, so a reader that looks for a terminating NUL would run on
        // into the next field.
        std::memset(entry.szFolder, 'f', sizeof entry.szFolder);
        std::memset(entry.szFileName, 'n', sizeof entry.szFileName);
        std::memset(entry.szCameraId, 'c', sizeof entry.szCameraId);
        std::memset(entry.szNamePart1, 'a', sizeof entry.szNamePart1);
        std::memset(entry.szNamePart2, 'b', sizeof entry.szNamePart2);
        records.push_back(entry);
        return 1;
    }
};

} // namespace

void tst_Handling::replayReadsEntryTextsWithinTheirFields()
{
    HandlingFixture fixture;
    QObject scope;
    FullFieldRecords records;
    VarnelUI::ModuleTable &table = VarnelUI::ModuleTable::Global();
    void *module = table.Entry(VarnelUI::ModuleTable::LocalRecordModuleIndex);
    // The cast to the interface has to come before the pointer becomes void *. The table keeps no
    // type, and the interface part of the object need not lie at the object's own address.
    table.SetEntry(VarnelUI::ModuleTable::LocalRecordModuleIndex,
                   static_cast<Rkm::ILocalRecordModule *>(&records));
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    QList<MenuEntry> entries;
    whenShown(&scope, popupMenu, [&](QWidget *menu) {
        entries = entriesOf(menu);
        menu->close();
    });
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    // The table must not keep pointing at records, which is a local object and ends with this
    // test.
    table.SetEntry(VarnelUI::ModuleTable::LocalRecordModuleIndex, module);
    QCOMPARE(entries.size(), 1);
    // The expected lengths are the sizes of the fields; a read past the first one would bring in
    // letters other than 'a'.
    QCOMPARE(entries.first().name, QString(128, 'a') + " / " + QString(168, 'b'));
    // Folder and file name are joined without a separator between them, 512 plus 320 characters.
    QCOMPARE(entries.first().path, QString(512, 'f') + QString(320, 'n'));
    QCOMPARE(entries.first().cameraId, QString(32, 'c'));
}

void tst_Handling::chosenRecordingPlaysInTheHostPlayer()
{
    HandlingFixture fixture;
    QObject scope;
    fixture.WriteRecording(kGateNvr, QStringLiteral("Main Gate NVR"), 1, kAlarmTime - 1, 8);
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    QString title;
    int frames = 0;
    bool playing = false;
    whenShown(&scope, popupMenu, [&](QWidget *menu) {
        // The wait for the player is set up before the action is triggered, because the player is
        // modal and the code after the click runs only once it has closed.
        whenShown(&scope, modalPlayer, [&](QWidget *widget) {
            auto *player = static_cast<QAlarmEventPlayer *>(widget);
            title = player->GetTitle();
            frames = player->FrameCount();
            // Playing is a passing state, so it is recorded while the player is open and judged
            // after the click has returned.
            playing = player->IsPlaying() && player->ErrorText().isEmpty();
            player->close();
        });
        menu->actions().first()->trigger();
    });
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    QVERIFY2(title.startsWith(QStringLiteral("Main Gate NVR / ")), qPrintable(title));
    QCOMPARE(frames, 8);
    QVERIFY(playing);
    auto *player = dialog->findChild<QAlarmEventPlayer *>();
    QVERIFY(player && !player->isVisible()); // kept until the next one or the dialog goes
    QCOMPARE(player->objectName() == QLatin1String("QAlarmEventPlayer"), false);
}

void tst_Handling::closingThePlayerWhileItRunsIsSafe()
{
    HandlingFixture fixture;
    QObject scope;
    fixture.WriteRecording(kGateNvr, QStringLiteral("Main Gate NVR"), 1, kAlarmTime);
    const auto dialog = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime));
    // Becomes null when the player is deleted, which tells a player that is merely closed from one
    // that is freed.
    QPointer<QAlarmEventPlayer> running;
    whenShown(&scope, popupMenu, [&](QWidget *menu) {
        whenShown(&scope, modalPlayer, [&](QWidget *widget) {
            running = static_cast<QAlarmEventPlayer *>(widget);
            dialog->ClosePreviewPlayer(); // as the list does before it deletes a dialog
        });
        menu->actions().first()->trigger();
    });
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    QVERIFY(running); // its exec was still returning: not deleted yet
    // The deletion is left to the event loop, which QTRY_VERIFY keeps running until the pointer
    // clears.
    QTRY_VERIFY(running.isNull());
    QVERIFY(!dialog->findChild<QAlarmEventPlayer *>());
}

// Run under the sanitizer build: a dialog closed by its opener while its menu's loop runs.
void tst_Handling::dialogDeletedWhileTheMenuRunsIsSafe()
{
    HandlingFixture fixture;
    QObject scope;
    fixture.WriteRecording(kGateNvr, QStringLiteral("Main Gate NVR"), 1, kAlarmTime);
    // release() takes the dialog from its owning pointer, since the timer below deletes it and a
    // second delete must not follow.
    QPointer<HandleAlarmEventDlg> dialog
        = fixture.Open(MakeAlarmEvent(kGateNvr, 1, 302, kAlarmTime)).release();
    QPointer<QWidget> shownMenu;
    whenShown(&scope, popupMenu, [&](QWidget *menu) {
        shownMenu = menu;
        // The delay lets the callback return first, so the deletion happens inside the menu's
        // loop. Capturing the local by reference works because the open menu keeps click() from
        // returning before the timer fires.
        QTimer::singleShot(20, [&dialog] {
            dialog->ClosePreviewPlayer();
            delete dialog.data();
        });
    });
    FormWidget<QPushButton>(*dialog, "btnPlayBack")->click();
    QVERIFY(dialog.isNull());
    QVERIFY(!QApplication::activePopupWidget()); // the menu closed with its dialog
    QTRY_VERIFY(shownMenu.isNull());             // and freed itself
}
