#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QPair>
#include <QString>

#include <cstdint>
#include <string>

class QFontMetrics;

// The host's helpers around devices, channels, source ids and rights. Every function is safe
// to call from any thread. Without a host device manager, device lookups find nothing.
//
// A source id (and a camera id) is "device$x$y$channel": its first field is the device id, its
// last the channel number (or, in alarm scheme keys, the channel id), all in decimal.
class SYSTEMCOMMON_EXPORT QCommon
{
public:
    // The device's clock offset from UTC in seconds; 0 when the host has none for it.
    static int GetDeviceUTCTime(int64_t deviceId);

    // (device id, channel number) of a source id; a field that is missing or not a number
    // gives 0.
    static QPair<int64_t, int> GetDevInfo(const QString &sourceId);

    // Splits a source id into its first and last fields: 0, or -1 with both outputs untouched
    // when the text has no "$", a field is not a decimal number, or a value does not fit its
    // output. Device ids and channel ids are 64-bit, channel numbers int: the all-int form
    // fails for every device id beyond 32 bits.
    static int GetDevIdAndChannelId(const char *source, int64_t &deviceId, int64_t &channelId);
    static int GetDevIdAndChannelId(const char *source, int64_t &deviceId, int &channelNo);
    static int GetDevIdAndChannelId(const char *source, int &deviceId, int &channelId);

    // The event's source as "device$1$0$channel" when its device (the first field of
    // strSourceId) is known to the host: 0 and result written; otherwise -1, result untouched.
    // The first serves alarm-module events, the second access-control events.
    static int TransferiUniqueID(const AlarmEvent_t &event, QString &result);
    static int TransferACSiUniqueID(const AlarmEvent_t &event, QString &result);

    // out = text, cut with an ellipsis where it is wider than maxWidth pixels; returns 0.
    static int GetSuitableText(const QFontMetrics &metrics, int maxWidth, const QString &text,
                               QString &out);

    // Whether the camera id's device field is the device.
    static bool IsCameraIDBelongsDevice(const std::string &cameraId, int64_t deviceId);

    // Display names, UTF-8; empty for a device or channel the host does not know. The channel
    // is looked up by unit type and number (any unit type when none matches); the last
    // argument is the host's own and is -1 from every caller.
    static std::string GetDeviceName(int64_t deviceId);
    static std::string GetChannelName(int64_t deviceId, int channelNo, int unitType, int reserved);
    // Both names of a camera id: 0, or -1 (names untouched) when the id does not split or the
    // device is unknown.
    static int GetDeviceNameAndChannelName(const std::string &cameraId, std::string &deviceName,
                                           std::string &channelName);

    // The operator's rights: a menu of the client, and a right (a bit such as 64) on a channel
    // given by its camera id.
    static bool CheckMenuRight(int menu);
    static bool CheckChannelRight(const char *cameraId, int right);
};
