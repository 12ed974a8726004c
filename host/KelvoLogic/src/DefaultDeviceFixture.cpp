/*
 * Supplies a built-in device list as JSON text, in the layout that DeviceFixture::Parse reads: a
 * "devices" array whose entries carry their own "channels".
 */
#include "DeviceFixture.h"

namespace KelvoLogic::Standin {

// The shell's devices. Ids lie above 32 bits on purpose. Device types: 1 DVR, 3 NVR,
// 6 encoder, 12 platform, 20 IP camera, 21 access controller. Unit types: 1 video, 2 alarm
// input, 6 platform video, 7 door. Channel state 1 is a channel that lost its video.
QByteArray DeviceFixture::DefaultJson()
{
    // An edit here has to pass the checks in Parse: device ids are unique, channel ids are unique
    // across all devices, and a pair of unit type and number occurs once within a device. Lobby
    // Camera may therefore use number 1 twice, once with "unitType" left out and once with 2.
    // Optional fields left out keep the defaults of DeviceSpec and ChannelSpec. An id squeezed
    // into 32 bits would no longer match: 5000000001 would turn into 705032705.
    return QByteArrayLiteral(R"({
  "devices": [
    { "id": 5000000001, "name": "Main Gate NVR", "type": 3, "streamCount": 2,
      "channels": [
        { "id": 500000000101, "number": 1, "name": "Gate Entry" },
        { "id": 500000000102, "number": 2, "name": "Gate Exit" },
        { "id": 500000000103, "number": 3, "name": "Gate Fence" },
        { "id": 500000000104, "number": 4, "name": "Gate Kiosk" } ] },
    { "id": 5000000002, "name": "Parking DVR", "type": 1, "streamCount": 3,
      "channels": [
        { "id": 500000000201, "number": 1, "name": "Parking Level 1" },
        { "id": 500000000202, "number": 2, "name": "Parking Level 2" },
        { "id": 500000000203, "number": 3, "name": "Parking Ramp", "state": 1 } ] },
    { "id": 5000000003, "name": "Lobby Camera", "type": 20, "streamCount": 2,
      "channels": [
        { "id": 500000000301, "number": 1, "name": "Lobby" },
        { "id": 500000000311, "number": 1, "name": "Lobby Door Contact", "unitType": 2 },
        { "id": 500000000312, "number": 2, "name": "Lobby Panic Button", "unitType": 2 } ] },
    { "id": 5000000004, "name": "Warehouse Encoder", "type": 6, "online": false, "streamCountB": 2,
      "channels": [
        { "id": 500000000401, "number": 1, "name": "Warehouse Dock" },
        { "id": 500000000402, "number": 2, "name": "Warehouse Aisle" } ] },
    { "id": 5000000005, "name": "Control Room Platform", "type": 12,
      "channels": [
        { "id": 500000000501, "number": 1, "name": "Platform Camera 1", "unitType": 6 },
        { "id": 500000000502, "number": 2, "name": "Platform Camera 2", "unitType": 6 },
        { "id": 500000000503, "number": 3, "name": "Platform Camera 3", "unitType": 6 } ] },
    { "id": 5000000006, "name": "Staff Entrance Doors", "type": 21, "streamCount": 0,
      "channels": [
        { "id": 500000000601, "number": 1, "name": "Staff Door North", "unitType": 7 },
        { "id": 500000000602, "number": 2, "name": "Staff Door South", "unitType": 7 } ] }
  ]
})");
}

} // namespace KelvoLogic::Standin
