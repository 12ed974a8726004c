#pragma once
#include <Rkm/ILocalRecordModule.h>

#include <QMutex>
#include <QString>

#include <map>
#include <memory>

namespace Rkm::Standin {

class LocalRecording;

// The stand-in host's local-record module. Recordings are files of the stand-in's recording
// format (recordfile/RecordFile.h) kept per device and day below the record folder:
//   <record folder>/<device name>_<yyyyMMdd>@<device id>/ch<channel>_<yyyyMMddhhmmsszzz>.vrec
// where the time is the recording's start (local time). A recording started with StartRecord
// goes into the folder the caller names, with a file name of that pattern (the channel from
// its camera id). Safe to call from any thread.
class RKM_EXPORT LocalRecordModule : public ILocalRecordModule
{
public:
    // A recording is found for an alarm when it runs within this many seconds of the alarm time.
    static constexpr int kAroundAlarmSeconds = 600;

    LocalRecordModule();
    // Finishes the recordings still open. The streams feeding them must be closed already.
    ~LocalRecordModule() override;

    // The base folder of the recordings; empty (the start): none are found.
    void SetRecordFolder(const QString &folder);
    QString RecordFolder() const;

    // Where a recording of the camera channel starting at startMs goes (the folder is not made).
    // The device name is made fit for a folder name; empty when the base folder is empty.
    static QString RecordingPath(const QString &baseFolder, const QString &deviceName,
                                 qint64 deviceId, int channel, qint64 startMs);

    // Fault switch: the next recording started fails writing its frame number frame (0: the
    // first) with code (RecordAccessCode_e), as a full disk or a vanished file would. A negative
    // frame clears the switch.
    void FailNextRecordAt(int frame, int code);
    // The recordings open (OpenRecord without CloseRecord).
    int OpenRecordCount() const;

    // Recordings of the camera's device and channel (the first and last "$" fields of cameraId)
    // that run within kAroundAlarmSeconds of alarmTime. The alarm type does not matter here.
    int QueryLocalRecords(int64_t alarmTime, int alarmType, const std::string &cameraId,
                          std::list<LocalRecordEntry> &records) override;

    RealStreamSink GetRecordSink() override;
    int OpenRecord(int streamHandle, const std::string &cameraId, int streamType,
                   const std::string &folder, const std::string &deviceName,
                   const std::string &channelName, IRecordAccessListen *listener,
                   int recordKind) override;
    int StartRecord(int recordHandle) override;
    int CloseRecord(int recordHandle) override;
    std::string GetRecordPath(int recordHandle) override;

private:
    struct Open
    {
        int streamHandle = -1;
        QString path; // the file chosen by StartRecord; empty before
        std::shared_ptr<LocalRecording> recording;
    };

    // The stream thread's sink: sinkUser is the module.
    static void RecordSink(int streamHandle, const char *data, int size, int64_t timeMs,
                           void *sinkUser);
    void WriteFrame(int streamHandle, const char *data, int size, int64_t timeMs);
    std::shared_ptr<LocalRecording> Find(int recordHandle) const;
    // A file name of the pattern in the folder that no file and no open recording has.
    QString FreeFilePath(const QString &folder, int channel) const; // m_mutex held

    mutable QMutex m_mutex; // guards everything below; never held across a recording's writes
    QString m_folder;
    std::map<int, Open> m_open; // by record handle
    int m_nextHandle = 0;
    int m_faultFrame = -1;
    int m_faultCode = 0;
};

} // namespace Rkm::Standin
