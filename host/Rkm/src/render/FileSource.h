#pragma once
#include "render/FrameSource.h"
#include "recordfile/RecordFile.h"

#include <QString>

#include <atomic>
#include <memory>

namespace Rkm::Standin {

// The frames of a local recording file, read through the recording file reader. Made on the GUI
// thread; afterwards Next and Seek run on the port's decoding thread only.
class FileSource : public FrameSource
{
public:
    // Null for a file that cannot be read or is not a recording.
    static std::unique_ptr<FileSource> Open(const QString &path);

    Result Next(EncodedFrame &frame) override;
    bool Seek(float pos) override;
    float Position(int64_t timeMs) const override;
    double KnownBitRate() const override;

private:
    FileSource() = default;

    RecordFileReader m_reader;
    // Fixed once the file is open; read from any thread.
    int64_t m_startMs = 0;
    int64_t m_durationMs = 0;
    double m_kbps = 0;
};

} // namespace Rkm::Standin
