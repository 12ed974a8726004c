#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The one reading of the host's source and camera ids, "<device>$<x>$<y>$<channel>", for every
// stand-in library and the shell: the device is the first "$" field (the whole text when it has
// no "$"), the channel the last field of a text with at least one "$". A part is a whole decimal
// number, optionally signed, that fits 64 bits; a part that is missing or is no such number is
// empty. Any thread.
namespace StandinSupport::SourceId {

struct Parts
{
    std::optional<int64_t> device;
    std::optional<int64_t> channel;
};

Parts Parse(const QByteArray &text);

// The forms the lookups use: false, outputs untouched, when a part they need is empty.
bool DeviceOf(const QByteArray &source, int64_t &deviceId);
bool DeviceAndChannel(const QByteArray &source, int64_t &deviceId, int64_t &channel);
// The channel as a channel number: it must fit an int.
bool DeviceAndChannelNo(const QByteArray &source, int64_t &deviceId, int &channelNo);

// The source id the host gives a device's channel: "<device id>$1$0$<channel>".
QString Make(int64_t deviceId, int64_t channel);

// The value fits an int.
bool FitsInt(int64_t value);
// A whole decimal field, optionally signed, nothing else; false when it is not one or does
// not fit.
bool ParseDecimal(const QByteArray &field, int64_t &value);

} // namespace StandinSupport::SourceId
