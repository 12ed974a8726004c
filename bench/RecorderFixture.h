#pragma once
#include <QJsonArray>

#include <cstdint>

// The "devices" of a stand-in host fixture: that many online recorders (device type 3), ids from
// firstDevice on, "Recorder 1", ..., each with that many cameras "Camera 1", ... whose channel
// ids are the device id * 100 + the channel number.
QJsonArray recorderDevices(int64_t firstDevice, int devices, int camerasPerDevice);
