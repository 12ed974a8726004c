/*
 * Builds nested JSON, recorders that each hold an array of channels, purely from its three
 * arguments.
 */
#include "RecorderFixture.h"

#include <QJsonObject>
#include <QString>

QJsonArray recorderDevices(int64_t firstDevice, int devices, int camerasPerDevice)
{
    QJsonArray recorders;
    for (int device = 0; device < devices; ++device) {
        QJsonArray channels;
        for (int channel = 1; channel <= camerasPerDevice; ++channel) {
            // Ids stay distinct for up to 100 cameras a device: device 12, channel 3 gives 1203,
            // but channel 101 would give 1301, the first of device 13.
            channels.append(QJsonObject{{"id", qint64((firstDevice + device) * 100 + channel)},
                                        {"number", channel},
                                        {"name", QStringLiteral("Camera %1").arg(channel)}});
        }
        recorders.append(QJsonObject{{"id", qint64(firstDevice + device)},
                                     {"name", QStringLiteral("Recorder %1").arg(device + 1)},
                                     {"type", 3},
                                     {"channels", channels}});
    }
    return recorders;
}
