#include "tst_recordplayer.h"

#include "PaneRig.h"

#include <ModuleTable.h>
#include <QAlarmDevRecord.h>
#include <QAlarmRecordPlayerControl.h>

#include <devices/QCommonStandin.h>
#include <devices/QSystemStandin.h>
#include <ivs/IvsDrawComponent.h>
#include <playback/PlaybackComponent.h>
#include <render/RenderComponent.h>

#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;

using VarnelUI::QAlarmDevRecord;

namespace {

const QDateTime kWindowStart = QDateTime(QDate(2026, 12, 1), QTime(10, 0, 0), Qt::UTC);
const int64_t kT = kWindowStart.toSecsSinceEpoch();

int play(QAlarmDevRecord &pane, int seconds, const QString &camera = PaneRig::kCamera)
{
    return pane.PlayRecord(camera, kWindowStart, kWindowStart.addSecs(seconds));
}

} // namespace

void tst_RecordPlayer::deviceWindowIsOpenedWithItsTailAndPausesAtItsEnd()
{
    PaneRig rig;
    rig.Render().SetPlaySpeed(20);
    rig.Playback().SetDeliveryRate(80);
    auto pane = showPane<QAlarmDevRecord>();
    QCOMPARE(play(*pane, 20), 0);
    const auto calls = rig.Playback().OpenCalls();
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(QString::fromStdString(calls[0].recordId), PaneRig::kCamera + "#5000000001#1");
    QCOMPARE(calls[0].startSec, kT);
    QCOMPARE(calls[0].endSec, kT + 30);
    QCOMPARE(pane->CameraId(), PaneRig::kCamera);

    const int port = pane->Port();
    QVERIFY(PaneRig::WaitFor([&] { return pane->IsAtEnd(); }, 20000));
    QVERIFY(pane->IsPaused());
    QVERIFY(pane->IsPlaying());
    QCOMPARE(pane->Slider()->Value(), 1.0f);
    QTest::qWait(200);
    const int64_t last = rig.Shown(port).last();
    QVERIFY2(last >= (kT + 20) * 1000 && last < (kT + 21) * 1000, qPrintable(QString::number(last)));
    // Pausing once: the slider press at the end does not pause again, the release seeks.
    QCOMPARE(rig.Shown(port).first(), kT * 1000);
}

void tst_RecordPlayer::seekStartsAtTheFractionOfTheWindow_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("result");
    QTest::addColumn<int64_t>("start");
    QTest::newRow("the middle") << 0.5f << 0 << kT + 10;
    QTest::newRow("the start") << 0.0f << 0 << kT;
    QTest::newRow("a quarter") << 0.25f << 0 << kT + 5;
    QTest::newRow("the end: start equals end") << 1.0f << -1 << int64_t(-1);
}

void tst_RecordPlayer::seekStartsAtTheFractionOfTheWindow()
{
    QFETCH(float, fraction);
    QFETCH(int, result);
    QFETCH(int64_t, start);
    PaneRig rig;
    auto pane = showPane<QAlarmDevRecord>();
    QCOMPARE(pane->SeekTo(0.5f), -1); // nothing played yet
    QCOMPARE(play(*pane, 20), 0);
    QTRY_VERIFY(rig.ShownCount() > 0);

    // The operator releases the slider there.
    VarnelUI::QAlarmRecordPlayerControl *slider = pane->Slider();
    const int x = int(fraction * float(slider->width()));
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    QVERIFY(pane->IsPaused());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));

    const auto calls = rig.Playback().OpenCalls();
    QCOMPARE(pane->IsPlaying(), result == 0);
    QCOMPARE(pane->WindowStart(), kT);
    QCOMPARE(pane->WindowEnd(), kT + 20);
    QVERIFY(PaneRig::Notifications().isEmpty());
    if (result != 0) {
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(rig.Render().PortCount(), 0);
        QCOMPARE(rig.Playback().OpenRecordCount(), 0);
        return;
    }
    QCOMPARE(calls.size(), size_t(2));
    QCOMPARE(calls[1].recordId, calls[0].recordId);
    QCOMPARE(calls[1].startSec, start);
    QCOMPARE(calls[1].endSec, kT + 30);
    QTRY_VERIFY(!rig.Shown(pane->Port()).isEmpty());
}

void tst_RecordPlayer::deviceStartFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("message");
    const QString camera = PaneRig::kCamera;
    QTest::newRow("no channel right")
        << "right" << camera << 20 << "You do not have the channel right.";
    QTest::newRow("start not before end") << "" << camera << 0 << QString();
    QTest::newRow("three fields") << ""
                                  << "5000000001$1$0" << 20 << QString();
    QTest::newRow("unknown device") << ""
                                    << "999$1$0$1" << 20 << QString();
    QTest::newRow("unknown channel") << ""
                                     << "5000000001$1$0$9" << 20 << QString();
    QTest::newRow("no recording there") << "record" << camera << 20 << "Record is not found.";
    QTest::newRow("port cannot be opened") << "port" << camera << 20 << QString();
    QTest::newRow("rendering cannot start") << "stream" << camera << 20 << QString();
    QTest::newRow("no playback component") << "playback" << camera << 20 << QString();
}

// Each failing start follows one that plays; the failure leaves nothing open behind it, the
// IVS overlay included.
void tst_RecordPlayer::deviceStartFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, camera);
    QFETCH(int, seconds);
    QFETCH(QString, message);
    PaneRig rig;
    QSystemStandin::SetIVSShowEnabled(true);
    if (fault == QLatin1String("playback"))
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::PlaybackModuleIndex,
                                                 nullptr);
    auto pane = showPane<QAlarmDevRecord>();
    const bool firstStarts = fault != QLatin1String("playback");
    QCOMPARE(play(*pane, 20), firstStarts ? 0 : -1);
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();

    if (fault == QLatin1String("right"))
        QCommonStandin::SetChannelRight(camera.toStdString(), 64, false);
    if (fault == QLatin1String("record"))
        rig.Playback().SetHasRecording(camera.toStdString(), false);
    if (fault == QLatin1String("port"))
        rig.Render().FailNextPortOpen();
    if (fault == QLatin1String("stream"))
        rig.Render().FailNextPlayStream();

    QCOMPARE(play(*pane, seconds, camera), -1);
    QCOMPARE(PaneRig::LastNotification(), message);
    const bool stillPlaying = fault == QLatin1String("right");
    QCOMPARE(pane->IsPlaying(), stillPlaying);
    QCOMPARE(rig.Playback().OpenRecordCount(), stillPlaying ? 1 : 0);
    QCOMPARE(rig.Render().PortCount(), stillPlaying ? 1 : 0);
    if (!stillPlaying) {
        QCOMPARE(pane->Port(), -1);
        QCOMPARE(pane->Handle(), -1);
        QVERIFY(!rig.Ivs().IsAttached(0));
    }
    // The camera and window stay those of the last start that played.
    QCOMPARE(pane->CameraId(), firstStarts ? PaneRig::kCamera : QString());
    QCOMPARE(pane->WindowStart(), firstStarts ? kT : -1);
}

// The playback feeds four times faster than the render shows: the render holds the data past its
// high mark, lets it go again below the low mark, and every frame is shown once, in order.
void tst_RecordPlayer::flowControlHoldsTheFasterPlayback()
{
    PaneRig rig;
    rig.Render().SetFlowMarks(1000, 400);
    rig.Playback().SetDeliveryRate(4);
    auto pane = showPane<QAlarmDevRecord>();
    QCOMPARE(play(*pane, 3), 0);
    const int port = pane->Port();
    QVERIFY(PaneRig::WaitFor([&] { return pane->IsAtEnd(); }, 20000));
    const int64_t maxHeld = rig.Render().MaxHeldMs(port);
    QVERIFY2(maxHeld <= 1000 + 100 * 4, qPrintable(QString::number(maxHeld)));

    const QVector<int64_t> shown = rig.Shown(port);
    QVERIFY(shown.size() >= 75);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], kT * 1000 + i * 40);

    const std::vector<bool> flow = rig.Playback().FlowCalls();
    QVERIFY(flow.size() >= 2);
    for (size_t i = 0; i < flow.size(); ++i)
        QCOMPARE(bool(flow[i]), i % 2 == 0);
}

void tst_RecordPlayer::playbackErrorStopsWithAMessage()
{
    PaneRig rig;
    auto pane = showPane<QAlarmDevRecord>();
    QCOMPARE(play(*pane, 20), 0);
    QVERIFY(rig.Playback().FailRecordAfter(pane->Handle(), 5, 7));
    QTRY_VERIFY(!pane->IsPlaying());
    QCOMPARE(PaneRig::LastNotification(), QStringLiteral("Open record failed."));
    QCOMPARE(rig.Playback().OpenRecordCount(), 0);
    QCOMPARE(rig.Render().PortCount(), 0);
}

// The failure of the record is queued before the seek replaces that record by one with the same
// handle and port: it must not stop the new one.
void tst_RecordPlayer::eventsOfARecordGoneBySeekAreDropped()
{
    PaneRig rig;
    auto pane = showPane<QAlarmDevRecord>();
    QCOMPARE(play(*pane, 20), 0);
    const int oldHandle = pane->Handle();
    const int oldPort = pane->Port();
    std::atomic<int> failures{0};
    connect(
        pane.get(), &QAlarmDevRecord::SignalStopPlay, this, [&] { ++failures; },
        Qt::DirectConnection);
    QVERIFY(rig.Playback().FailRecordAfter(oldHandle, 0, 7));
    for (int waited = 0; failures == 0 && waited < 3000; waited += 5)
        QThread::msleep(5);
    QCOMPARE(failures.load(), 1);

    QCOMPARE(pane->SeekTo(0.5f), 0);
    QCOMPARE(pane->Handle(), oldHandle);
    QCOMPARE(pane->Port(), oldPort);
    QTest::qWait(200);
    QVERIFY(pane->IsPlaying());
    QVERIFY(PaneRig::Notifications().isEmpty());
}

void tst_RecordPlayer::surfaceClickTogglesPause()
{
    PaneRig rig;
    auto pane = showPane<QAlarmDevRecord>();
    QTest::mousePress(pane->Surface(), Qt::LeftButton);
    QVERIFY(!pane->IsPaused());
    QCOMPARE(play(*pane, 20), 0);
    QTest::mousePress(pane->Surface(), Qt::RightButton);
    QVERIFY(!pane->IsPaused());
    QTest::mousePress(pane->Surface(), Qt::LeftButton);
    QVERIFY(pane->IsPaused());
    QTest::qWait(60);
    const int held = rig.ShownCount();
    QTest::qWait(150);
    QCOMPARE(rig.ShownCount(), held);
    QTest::mousePress(pane->Surface(), Qt::LeftButton);
    QVERIFY(!pane->IsPaused());
    QTRY_VERIFY(rig.ShownCount() > held);
}

void tst_RecordPlayer::renderEventsBecomeTheirSignals_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("param2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("heard");
    QTest::newRow("flow control: hold") << 2 << 3 << 1 << 0 << "flow(true, 7)";
    QTest::newRow("flow control: only the low byte counts")
        << 2 << 3 << 0x100 << 0 << "flow(false, 7)";
    QTest::newRow("data over") << 2 << 4 << 1 << 0 << "over(7, 1)";
    QTest::newRow("picture size") << 2 << 10 << 640 << 0 << "size(7, 640, 480)";
    QTest::newRow("file reference: not the device pane's") << 2 << 5 << 0 << 0 << "";
    QTest::newRow("another category") << 1 << 4 << 1 << 0 << "";
}

// The callback's own answers, and which signal each event becomes (on the calling thread).
void tst_RecordPlayer::renderEventsBecomeTheirSignals()
{
    QFETCH(int, category);
    QFETCH(int, subType);
    QFETCH(int, param2);
    QFETCH(int, result);
    QFETCH(QString, heard);
    PaneRig rig;
    QAlarmDevRecord pane;
    QStringList heardSignals;
    connect(
        &pane, &QAlarmDevRecord::SignalRenderControlNotify, this,
        [&](bool pause, int port) {
            heardSignals << QStringLiteral("flow(%1, %2)").arg(pause ? "true" : "false").arg(port);
        },
        Qt::DirectConnection);
    connect(
        &pane, &QAlarmDevRecord::SignalRenderDataOver, this,
        [&](int port, int kind) {
            heardSignals << QStringLiteral("over(%1, %2)").arg(port).arg(kind);
        },
        Qt::DirectConnection);
    connect(
        &pane, &QAlarmDevRecord::SignalPictureSizeChanged, this,
        [&](int port, int w, int h) {
            heardSignals << QStringLiteral("size(%1, %2, %3)").arg(port).arg(w).arg(h);
        },
        Qt::DirectConnection);
    Rkm::RenderEventInfo info;
    info.iCategory = category;
    info.iSubType = subType;
    info.iParam1 = 7;
    info.iParam2 = param2;
    info.iParam3 = 480;
    QCOMPARE(QAlarmDevRecord::RenderEventCallback(nullptr, &info, &pane), result);
    QCOMPARE(heardSignals.join(' '), heard);
    QCOMPARE(QAlarmDevRecord::RenderEventCallback(nullptr, nullptr, &pane), -1);
    QCOMPARE(QAlarmDevRecord::RenderEventCallback(nullptr, &info, nullptr), -1);
}

void tst_RecordPlayer::devicePaneDestroyedWhileItsRecordFiresEvents()
{
    PaneRig rig;
    rig.Render().SetFlowMarks(200, 80); // flow-control events all the time
    for (int round = 0; round < 10; ++round) {
        auto pane = showPane<QAlarmDevRecord>();
        QCOMPARE(play(*pane, 20), 0);
        if (round % 2)
            rig.Playback().FailRecordAfter(pane->Handle(), round, 3);
        QTest::qWait(round * 5);
        pane.reset();
    }
    QCOMPARE(rig.Playback().OpenRecordCount(), 0);
    QCOMPARE(rig.Render().PortCount(), 0);
}
