/*
 * Splits a "$"-separated source id into a device number, taken from the first field, and a channel
 * number, taken from the last, and builds such ids. The lookups go through Parse and write their
 * outputs only when each part they need was read, so the caller's variables stay untouched on
 * failure.
 */
#include "support/SourceId.h"

#include <limits>

namespace StandinSupport::SourceId {

Parts Parse(const QByteArray &text)
{
    Parts parts;
    int64_t value = 0;
    // "12$1$0$3" gives device 12 and channel 3; "12" has no "$" and gives a device only.
    const int first = text.indexOf('$');
    if (ParseDecimal(first < 0 ? text : text.left(first), value))
        parts.device = value;
    if (first >= 0 && ParseDecimal(text.mid(text.lastIndexOf('$') + 1), value))
        parts.channel = value;
    return parts;
}

bool DeviceOf(const QByteArray &source, int64_t &deviceId)
{
    const Parts parts = Parse(source);
    if (!parts.device)
        return false;
    deviceId = *parts.device;
    return true;
}

bool DeviceAndChannel(const QByteArray &source, int64_t &deviceId, int64_t &channel)
{
    const Parts parts = Parse(source);
    if (!parts.device || !parts.channel)
        return false;
    deviceId = *parts.device;
    channel = *parts.channel;
    return true;
}

bool DeviceAndChannelNo(const QByteArray &source, int64_t &deviceId, int &channelNo)
{
    const Parts parts = Parse(source);
    // The range is checked before the cast, which would otherwise turn a large number into a
    // different channel.
    if (!parts.device || !parts.channel || !FitsInt(*parts.channel))
        return false;
    deviceId = *parts.device;
    channelNo = static_cast<int>(*parts.channel);
    return true;
}

QString Make(int64_t deviceId, int64_t channel)
{
    return QStringLiteral("%1$1$0$%2").arg(deviceId).arg(channel);
}

bool FitsInt(int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool ParseDecimal(const QByteArray &field, int64_t &value)
{
    // The digits are checked by hand because toLongLong also accepts surrounding spaces and a plus
    // sign.
    const int start = field.startsWith('-') ? 1 : 0;
    if (field.size() == start)
        return false;
    for (int i = start; i < field.size(); ++i) {
        if (field.at(i) < '0' || field.at(i) > '9')
            return false;
    }
    bool ok = false;
    const qlonglong parsed = field.toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

} // namespace StandinSupport::SourceId
