#pragma once
#include <Rkm/ILocalRecordModule.h>

#include <QDate>
#include <QMutex>
#include <QString>

namespace Rkm::Standin {

// The stand-in host's local-record module. Recordings are files of the stand-in's recording
// format (recordfile/RecordFile.h) kept per device and day below the record folder:
//   <record folder>/<device name>_<yyyyMMdd>@<device id>/ch<channel>_<yyyyMMddhhmmsszzz>.vrec
// where the time is the recording's start (local time). Safe to call from any thread.
class RKM_EXPORT LocalRecordModule : public ILocalRecordModule
{
public:
    // A recording is found for an alarm when it runs within this many seconds of the alarm time.
    static constexpr int kAroundAlarmSeconds = 600;

    // The base folder of the recordings; empty (the start): none are found.
    void SetRecordFolder(const QString &folder);
    QString RecordFolder() const;

    // Where a recording of the camera channel starting at startMs goes (the folder is not made).
    // The device name is made fit for a folder name; empty when the base folder is empty.
    static QString RecordingPath(const QString &baseFolder, const QString &deviceName,
                                 qint64 deviceId, int channel, qint64 startMs);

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
    mutable QMutex m_mutex;
    QString m_folder;
};

} // namespace Rkm::Standin
