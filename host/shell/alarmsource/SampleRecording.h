#pragma once
#include <QString>

#include <string>

namespace VarnelHost {

// A few seconds of a camera's recording, as the host's local recorder would have kept it around
// an alarm: the live streams' test pattern at 4 frames a second, in the local-record module's
// file format.
struct SampleRecording
{
    static constexpr int kFrameRate = 4;
    static constexpr int kSeconds = 4;

    // Writes the recording of cameraId from startMs at path, whole or not at all (the folder is
    // made when missing). Any thread: it uses images and files only.
    static bool Write(const QString &path, const std::string &cameraId, qint64 startMs);
};

} // namespace VarnelHost
