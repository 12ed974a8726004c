#pragma once
#include "recordfile/RecordFile.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace Rkm {
class IRecordAccessListen;
}

namespace Rkm::Standin {

// One local recording of the local-record module: the file it writes and its state. Idle until
// Start, then writing the frames handed to Write, until Close or a write failure ends it.
// Thread-safe: Write runs on the stream's thread while Close may come from any other; the
// recording's lock is held while a frame is written and never across a listener call.
class LocalRecording
{
public:
    struct Setup
    {
        int handle = -1;
        int streamType = 1;
        QString folder; // where the file goes
        int channel = 0;
        IRecordAccessListen *listener = nullptr; // borrowed; may be null
    };

    // The frame that fails when a fault is injected: none.
    static constexpr int kNoFault = -1;

    explicit LocalRecording(Setup setup);
    ~LocalRecording(); // closes
    LocalRecording(const LocalRecording &) = delete;
    LocalRecording &operator=(const LocalRecording &) = delete;

    int Handle() const { return m_setup.handle; }
    const QString &Folder() const { return m_setup.folder; }
    int Channel() const { return m_setup.channel; }

    // Makes the folder and creates the file at path (chosen by the module). The write of frame
    // number failAt (0: the first) fails as faultCode (a RecordAccessCode_e) says, unless
    // kNoFault. False when the recording is not idle or the folder or file cannot be made (no
    // file is left then).
    bool Start(const QString &path, int failAt, int faultCode);

    // Stream thread: writes one frame. A failure ends the recording and returns its code
    // (RecordAccessCode_e) once: the caller then tells the listener, and ends with EndReport.
    // 0 otherwise (a frame written, or the recording not writing).
    int Write(const char *data, int size, int64_t timeMs);
    void EndReport();

    // Finishes the file (removed when it holds no frame); waits while a frame is written or a
    // failure is being reported on another thread. Later Writes do nothing.
    void Close();

    // The file once a frame of it is on disk; empty otherwise.
    QString Path() const;
    IRecordAccessListen *Listener() const { return m_setup.listener; }

private:
    enum class State { Idle, Writing, Ended, Closed };

    // m_mutex held: ends the writing, the file keeping its whole frames.
    void Finish();

    const Setup m_setup;
    mutable std::mutex m_mutex; // guards everything below
    std::condition_variable m_reported;
    State m_state = State::Idle;
    RecordFileWriter m_writer;
    QString m_path;
    int m_failAt = kNoFault;
    int m_faultCode = 0;
    int m_frames = 0; // frames written
    int64_t m_firstMs = 0;
    int64_t m_lastMs = 0;
    std::thread::id m_reporter; // the thread telling the listener of a failure; none: empty
};

} // namespace Rkm::Standin
