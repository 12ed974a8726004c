#include "PaneRig.h"

#include <TestRecordings.h>

#include <devices/QCommonStandin.h>
#include <devices/QSystemStandin.h>
#include <TqGui/TqSingleton.h>

using SystemCommon::Standin::QCommonStandin;
using SystemCommon::Standin::QSystemStandin;

const QString PaneRig::kCamera = QStringLiteral("5000000001$1$0$1");

PaneRig::PaneRig()
{
    QCommonStandin::ResetDeviceSettings();
    QSystemStandin::SetIVSShowEnabled(false);
    TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->ClearShown();
    Render().SetShownObserver([this](int port, int64_t timeMs) { m_shown.append({port, timeMs}); });
}

PaneRig::~PaneRig()
{
    // The observer captures this. It has to go first because m_host, declared before m_shown, is
    // destroyed after it.
    Render().SetShownObserver(nullptr);
    QCommonStandin::ResetDeviceSettings();
    QSystemStandin::SetIVSShowEnabled(false);
}

Rkm::Standin::RenderComponent &PaneRig::Render()
{
    return m_host.Services().Render();
}

Rkm::Standin::PlaybackComponent &PaneRig::Playback()
{
    return m_host.Services().Playback();
}

Rkm::Standin::IvsDrawComponent &PaneRig::Ivs()
{
    return m_host.Services().IvsDraw();
}

QString PaneRig::Recording(int frameCount, const QString &name)
{
    const QString path = m_dir.filePath(name);
    // At 25 fps frames lie 40 ms apart, so 50 frames make 2 s of recording.
    if (!VarnelTest::writeTestRecording(path, frameCount, QSize(320, 240), 25, kRecordingStartMs))
        qFatal("cannot write the test recording");
    return path;
}

QVector<int64_t> PaneRig::Shown(int port) const
{
    QVector<int64_t> times;
    for (const auto &[shownPort, timeMs] : m_shown)
        if (shownPort == port)
            times.append(timeMs);
    return times;
}

QVector<TqGUI::TqMessageNotify::Entry> PaneRig::Notifications()
{
    return TqGUI::TqSingleton<TqGUI::TqMessageNotify>::Instance()->Shown();
}

QString PaneRig::LastNotification()
{
    const auto shown = Notifications();
    return shown.isEmpty() ? QString() : shown.last().text;
}
