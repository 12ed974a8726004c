#include "tst_recordplayer.h"

#include "PaneRig.h"

#include <TestRecordings.h>

#include <ModuleTable.h>
#include <QAlarmLocalRecord.h>
#include <QAlarmRecordPlayerControl.h>

#include <playctrl/PlayCallLog.h>
#include <devices/QCommonStandin.h>
#include <devices/QSystemStandin.h>
#include <ivs/IvsDrawComponent.h>
#include <render/RenderComponent.h>

#include <SystemCommon/QVideoPlayDlg.h>

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using SystemCommon::Standin::PlayCallLog;
using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;

using VarnelUI::QAlarmLocalRecord;

namespace {

constexpr int64_t kStart = PaneRig::kRecordingStartMs;

// The render component with scripted bit rate and picture size, for the status text.
class ScriptedRender : public Rkm::Standin::RenderComponent
{
public:
    int GetBitRate(int, double &kbps) override
    {
        kbps = bitRate;
        return bitRate < 0 ? -1 : 0;
    }
    int GetPictureSize(int, int &width, int &height) override
    {
        width = size.width();
        height = size.height();
        return size.isEmpty() ? -1 : 0;
    }
    double bitRate = -1;
    QSize size;
};

} // namespace

void tst_RecordPlayer::localPanePlaysEveryFrameOnceWithItsPosition()
{
    PaneRig rig;
    const QString file = rig.Recording(30);
    auto pane = showPane<QAlarmLocalRecord>();
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    QVERIFY(pane->IsPlaying());
    const int port = pane->Port();
    QVERIFY(port >= 0);

    QTRY_VERIFY_WITH_TIMEOUT(pane->Slider()->Value() > 0.3f, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.Shown(port).size(), 30, 5000);
    QVector<int64_t> expected;
    for (int i = 0; i < 30; ++i)
        expected.append(kStart + i * 40);
    QCOMPARE(rig.Shown(port), expected);
    // The last frame stays on screen: nothing more is shown, and the pane keeps playing.
    QTest::qWait(100);
    QCOMPARE(rig.Shown(port).size(), 30);
    QVERIFY(pane->IsPlaying());
    QVERIFY(pane->Slider()->Value() > 0.9f);

    // A real file's rate and size reach the button bar once a second.
    PlayCallLog *log = PlayCallLog::Of(pane->PlayWnd());
    QTRY_VERIFY_WITH_TIMEOUT(!log->Calls(QStringLiteral("SetBtnDlgText")).isEmpty(), 2500);
    const QString status = log->Calls(QStringLiteral("SetBtnDlgText")).last().args.at(0).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]*kbps, 320x240$"))
                 .match(status)
                 .hasMatch(),
             qPrintable(status));
    QCOMPARE(log->Calls(QStringLiteral("SwitchScale")).size(), 1);
}

void tst_RecordPlayer::statusTextShowsBitRateAndPictureSize_data()
{
    QTest::addColumn<double>("bitRate");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("rate truncated")
        << 2048.7 << QSize(1920, 1080) << QStringLiteral("2048kbps, 1920x1080");
    QTest::newRow("no bit rate") << -1.0 << QSize(1920, 1080) << QString();
    QTest::newRow("no picture size") << 2048.7 << QSize() << QString();
}

void tst_RecordPlayer::statusTextShowsBitRateAndPictureSize()
{
    QFETCH(double, bitRate);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    PaneRig rig;
    const QString file = rig.Recording(5);
    ScriptedRender render;
    render.bitRate = bitRate;
    render.size = size;
    VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::RenderModuleIndex,
                                             static_cast<Rkm::IRenderComponent *>(&render));
    {
        auto pane = showPane<QAlarmLocalRecord>();
        PlayCallLog *log = PlayCallLog::Of(pane->PlayWnd());
        QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!log->Calls(QStringLiteral("SetBtnDlgText")).isEmpty(), 2500);
        QCOMPARE(log->Calls(QStringLiteral("SetBtnDlgText")).last().args.at(0).toString(), text);
    }
    VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::RenderModuleIndex, nullptr);
}

void tst_RecordPlayer::localStartFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stillPlaying");
    QTest::newRow("no channel right") << "right"
                                      << "You do not have the channel right." << true;
    QTest::newRow("no render component") << "render" << QString() << false;
    QTest::newRow("file missing") << "missing"
                                  << "Local record is not found." << false;
    QTest::newRow("not a recording") << "random"
                                     << "Start Play failed!" << false;
    QTest::newRow("port cannot be opened") << "port"
                                           << "Start Play failed!" << false;
}

// Each failing start follows one that plays: only the missing right leaves that playing.
void tst_RecordPlayer::localStartFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(bool, stillPlaying);
    PaneRig rig;
    QSystemStandin::SetIVSShowEnabled(true);
    const QString good = rig.Recording(50);
    QString file = good;
    if (fault == QLatin1String("render"))
        VarnelUI::ModuleTable::Global().SetEntry(VarnelUI::ModuleTable::RenderModuleIndex, nullptr);
    auto pane = showPane<QAlarmLocalRecord>();
    if (fault != QLatin1String("render"))
        QCOMPARE(pane->StartPlay(good, PaneRig::kCamera), 0);
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();

    if (fault == QLatin1String("right"))
        QCommonStandin::SetChannelRight(PaneRig::kCamera.toStdString(), 64, false);
    if (fault == QLatin1String("missing"))
        file = rig.Path(QStringLiteral("gone.vrec"));
    if (fault == QLatin1String("random")) {
        file = rig.Path(QStringLiteral("noise.vrec"));
        QByteArray noise(4096, '\0');
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), 1024);
        QVERIFY(VarnelTest::writeBytes(file, noise));
    }
    if (fault == QLatin1String("port"))
        rig.Render().FailNextPortOpen();

    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), -1);
    QCOMPARE(pane->IsPlaying(), stillPlaying);
    QCOMPARE(PaneRig::LastNotification(), message);
    if (!stillPlaying) {
        QCOMPARE(pane->Port(), -1);
        QCOMPARE(rig.Render().PortCount(), 0);
        QVERIFY(!rig.Ivs().IsAttached(0));
        // Without a port of its own the pane acts on no port.
        QCOMPARE(pane->AddFileRef(), -1);
        QCOMPARE(pane->SetVolume(20), -1);
        QCOMPARE(pane->GetVolume(), -1);
    }
}

void tst_RecordPlayer::failedFileReferenceStopsWithoutAMessage()
{
    PaneRig rig;
    const QString file = rig.Recording(100);
    auto pane = showPane<QAlarmLocalRecord>();
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    QCOMPARE(pane->AddFileRef(), 0);
    QTest::qWait(100);
    QVERIFY(pane->IsPlaying());
    QCOMPARE(pane->ReleaseFileRef(), 0);

    rig.Render().SetFileRefResult(-1);
    QCOMPARE(pane->AddFileRef(), 0);
    QTRY_VERIFY(!pane->IsPlaying());
    QVERIFY(PaneRig::Notifications().isEmpty());
}

void tst_RecordPlayer::clicksPauseAndResumeOnlyWhilePlaying()
{
    PaneRig rig;
    const QString file = rig.Recording(100);
    auto pane = showPane<QAlarmLocalRecord>();
    pane->OnClick(0, 10, 10, nullptr);
    QVERIFY(!pane->IsPaused());

    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    QTRY_VERIFY(rig.ShownCount() >= 2);
    pane->OnClick(0, 10, 10, nullptr);
    QVERIFY(pane->IsPaused());
    QTest::qWait(60);
    const int held = rig.ShownCount();
    QTest::qWait(200);
    QCOMPARE(rig.ShownCount(), held);

    pane->OnClick(0, 10, 10, nullptr);
    QVERIFY(!pane->IsPaused());
    QTRY_VERIFY(rig.ShownCount() > held + 2);
}

void tst_RecordPlayer::sliderDragPausesSeeksAndResumes_data()
{
    QTest::addColumn<bool>("pausedByClick");
    QTest::newRow("playing") << false;
    QTest::newRow("paused by a click") << true;
}

// A press seeks at once, also while paused; the position updates leave the slider where the
// mouse is; the release resumes unless the operator had paused.
void tst_RecordPlayer::sliderDragPausesSeeksAndResumes()
{
    QFETCH(bool, pausedByClick);
    PaneRig rig;
    const QString file = rig.Recording(150);
    auto pane = showPane<QAlarmLocalRecord>();
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    const int port = pane->Port();
    QTRY_VERIFY(rig.Shown(port).size() >= 3);
    if (pausedByClick)
        pane->OnClick(0, 10, 10, nullptr);

    VarnelUI::QAlarmRecordPlayerControl *slider = pane->Slider();
    QCOMPARE(slider->width(), 400);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    QTRY_COMPARE_WITH_TIMEOUT(rig.Shown(port).last(), kStart + 3000, 2000);
    QTest::qWait(150);
    QCOMPARE(slider->Value(), 0.5f);
    QCOMPARE(rig.Shown(port).last(), kStart + 3000);

    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    QCOMPARE(pane->IsPaused(), pausedByClick);
    if (pausedByClick) {
        QTest::qWait(200);
        QCOMPARE(rig.Shown(port).last(), kStart + 3000);
    } else {
        QTRY_VERIFY(rig.Shown(port).last() >= kStart + 3120);
    }
}

void tst_RecordPlayer::closeButtonStopsAndResetsTheSlider()
{
    PaneRig rig;
    const QString file = rig.Recording(100);
    auto pane = showPane<QAlarmLocalRecord>();
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    QTRY_VERIFY(pane->Slider()->Value() > 0);
    pane->OnBtnClick(0, 3, nullptr); // another button does nothing
    QVERIFY(pane->IsPlaying());
    pane->OnBtnClick(0, 6, nullptr);
    QVERIFY(!pane->IsPlaying());
    QCOMPARE(pane->Slider()->Value(), 0.0f);
    QCOMPARE(rig.Render().PortCount(), 0);
}

void tst_RecordPlayer::buttonBarFollowsTheMouseOnlyWhilePlaying()
{
    PaneRig rig;
    const QString file = rig.Recording(100);
    auto pane = showPane<QAlarmLocalRecord>();
    PlayCallLog *log = PlayCallLog::Of(pane->PlayWnd());
    const auto barCalls = [log] {
        QStringList calls;
        for (const QString &line : log->Lines())
            if (line.startsWith(QLatin1String("ShowBtnDlg")))
                calls << line;
        log->Clear();
        return calls;
    };
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    log->Clear();
    QApplication::sendEvent(pane->PlayWnd(), &enter);
    QCOMPARE(barCalls(), QStringList());

    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    log->Clear();
    QApplication::sendEvent(pane->PlayWnd(), &enter);
    QCOMPARE(barCalls(), QStringList{"ShowBtnDlg(true, 0)"});
    QApplication::sendEvent(pane->PlayWnd(), &leave);
    QCOMPARE(barCalls(), QStringList{"ShowBtnDlg(false, 0)"});
    // Stopping hides the bar, and the mouse brings it back no more.
    pane->StopPlay();
    QCOMPARE(barCalls(), QStringList{"ShowBtnDlg(false, 0)"});
    QApplication::sendEvent(pane->PlayWnd(), &enter);
    QCOMPARE(barCalls(), QStringList());
}

void tst_RecordPlayer::ivsOverlayFollowsTheLocalPort()
{
    PaneRig rig;
    QSystemStandin::SetIVSShowEnabled(true);
    const QString file = rig.Recording(50);
    auto pane = showPane<QAlarmLocalRecord>();
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    const int port = pane->Port();
    QVERIFY(rig.Ivs().IsEnabled(port));
    QTRY_VERIFY(rig.Ivs().DrawnFrames(port) > 0);
    QCOMPARE(pane->StopPlay(), 0);
    QVERIFY(!rig.Ivs().IsAttached(port));

    QSystemStandin::SetIVSShowEnabled(false);
    QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
    QVERIFY(!rig.Ivs().IsAttached(pane->Port()));
}

// The render thread keeps firing picture-size and file-reference events into the pane while it
// goes; the sanitizer build catches a late call into freed memory.
void tst_RecordPlayer::localPaneDestroyedWhileItsPortFiresEvents()
{
    PaneRig rig;
    const QString file = rig.Recording(100);
    auto other = showPane<QAlarmLocalRecord>();
    QCOMPARE(other->StartPlay(file, PaneRig::kCamera), 0);
    for (int round = 0; round < 10; ++round) {
        auto pane = showPane<QAlarmLocalRecord>();
        QCOMPARE(pane->StartPlay(file, PaneRig::kCamera), 0);
        pane->AddFileRef();
        other->AddFileRef();
        QTest::qWait(round * 3);
        pane.reset();
        other->ReleaseFileRef();
    }
    QCOMPARE(rig.Render().PortCount(), 1);
    QVERIFY(other->IsPlaying());
}
