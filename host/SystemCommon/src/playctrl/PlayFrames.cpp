#include "playctrl/PlayFrames.h"

#include "playctrl/VideoPlayDlgPrivate.h"
#include "playctrl/VideoWndPainter.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace PlayFrames {

namespace {

std::vector<const QVideoPlayDlg::Private *> &registered()
{
    static std::vector<const QVideoPlayDlg::Private *> windowSets;
    return windowSets;
}

} // namespace

void Add(const QVideoPlayDlg::Private *windows)
{
    registered().push_back(windows);
}

void Remove(const QVideoPlayDlg::Private *windows)
{
    auto &sets = registered();
    sets.erase(std::remove(sets.begin(), sets.end(), windows), sets.end());
}

QImage CurrentFrame(int port, const std::string &cameraId)
{
    for (const QVideoPlayDlg::Private *windows : registered()) {
        for (const VideoWndState &state : windows->wnds) {
            if (state.IsPlaying() && state.record.iPort == port
                && state.record.strCameraId == cameraId)
                return VideoWndPainter::Frame(state, QDateTime::currentMSecsSinceEpoch());
        }
    }
    return QImage();
}

} // namespace PlayFrames
