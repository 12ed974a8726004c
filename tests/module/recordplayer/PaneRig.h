#pragma once
#include <ModuleFixture.h>

#include <TqGui/TqMessageNotify.h>
#include <TqGui/TqSingleton.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <QTest>

#include <cstdint>
#include <memory>

namespace Rkm::Standin {
class IvsDrawComponent;
class PlaybackComponent;
class RenderComponent;
} // namespace Rkm::Standin

// The stand-in host behind a record pane: the module table filled from fresh host services,
// every right granted, the IVS overlay off, notifications cleared, a folder for recordings and
// the frames the render component hands to windows, as (port, recording time in ms).
class PaneRig
{
public:
    PaneRig();
    ~PaneRig();

    Rkm::Standin::RenderComponent &Render();
    Rkm::Standin::PlaybackComponent &Playback();
    Rkm::Standin::IvsDrawComponent &Ivs();

    // A recording of frameCount pattern frames at 25 fps from kRecordingStartMs, 320 x 240.
    QString Recording(int frameCount, const QString &name = QStringLiteral("rec.vrec"));
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // The recording times shown on a port, in order.
    QVector<int64_t> Shown(int port) const;
    int ShownCount() const { return m_shown.size(); }
    void ClearShown() { m_shown.clear(); }

    static QVector<TqGUI::TqMessageNotify::Entry> Notifications();
    // The text of the last notification shown; empty when none was.
    static QString LastNotification();
    // Runs the event loop, handling each event as it comes (the render hands every frame to the
    // GUI thread and waits for it), until done() holds; false after timeoutMs.
    template <class Done>
    static bool WaitFor(Done done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    }

    static constexpr int64_t kRecordingStartMs = 1767000000000;
    // A camera of the built-in devices (online, with channel 1) and its device.
    static constexpr int64_t kDevice = 5000000001;
    static const QString kCamera;

private:
    VarnelTest::ModuleFixture m_host;
    QTemporaryDir m_dir;
    QVector<QPair<int, int64_t>> m_shown;
};

// A pane of 400 x 300 pixels on screen, so that its windows have native ids and sizes.
template <class Pane>
std::unique_ptr<Pane> showPane()
{
    auto pane = std::make_unique<Pane>();
    pane->resize(400, 300);
    pane->show();
    if (!QTest::qWaitForWindowExposed(pane.get()))
        qFatal("the pane did not show");
    return pane;
}
