#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <cstdint>
#include <string>

// The host's client operation log: what the operator did, with the device and channel it was
// done to. One instance; safe to use from any thread.
class SYSTEMCOMMON_EXPORT ClientLogCtrl
{
public:
    static ClientLogCtrl *GetInstance();

    // Writes one entry: code (Rkm::clientlog_decrinfo_e), the device id and channel number it
    // concerns and a free text (UTF-8; may be empty). Returns 0.
    int WriteClientOperateLog(int code, int64_t deviceId, int channel, const std::string &text);

    ClientLogCtrl(const ClientLogCtrl &) = delete;
    ClientLogCtrl &operator=(const ClientLogCtrl &) = delete;

private:
    ClientLogCtrl() = default;
};
