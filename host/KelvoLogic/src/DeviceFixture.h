#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KelvoLogic {

struct ChannelSpec
{
    int64_t id = 0;
    int number = 0;
    int unitType = 1;
    int state = 2;
    int streamCount = 1;
    std::string name; // UTF-8
};

struct DeviceSpec
{
    int64_t id = 0;
    int type = 0;
    bool online = true;
    int streamCount = 1;
    int streamCountB = 1;
    std::string name; // UTF-8
    std::vector<ChannelSpec> channels;
};

namespace Standin {

// Reads the device manager's fixture: a JSON object whose "devices" array lists the devices
// (other top-level keys belong to other stand-ins and are ignored). Each device:
//   {"id": int64, "name": text, "type": int, "online": bool = true, "streamCount": int = 1,
//    "streamCountB": int = 1, "channels": [ {"id": int64, "number": int, "name": text,
//    "unitType": int = 1, "state": int = 2, "streamCount": int = 1}, ... ] = []}
// Device ids and channel ids are unique, and so is (unitType, number) within a device; names
// are at most 127 bytes of UTF-8. Every failure returns nothing and sets error to a text that
// names the source and the problem.
class DeviceFixture
{
public:
    static std::optional<std::vector<DeviceSpec>> ReadFile(const QString &path, QString *error);
    static std::optional<std::vector<DeviceSpec>> Parse(const QByteArray &json,
                                                        const QString &source, QString *error);
    // The shell's built-in devices (see DefaultDeviceFixture.cpp).
    static QByteArray DefaultJson();
};

} // namespace Standin

} // namespace KelvoLogic
