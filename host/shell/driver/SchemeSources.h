#pragma once
#include <QString>
#include <QVector>

#include <cstdint>

class AlarmSchemeManager;

namespace KelvoLogic {
class IDeviceManager;
}

namespace VarnelHost {

// One configured alarm source and type, with the channel its scheme names.
struct SchemeSource
{
    int64_t deviceId = 0;
    int64_t channelId = 0;
    int channelNo = 0;
    int unitType = 0;
    int alarmType = -1;
    QString schemeKey;  // "<device id>$1$0$<channel id>", as the scheme has it
    QString deviceName; // UTF-8 names of the device manager
    QString channelName;
};

// Every scheme whose channel the device manager knows, in the order of the scheme keys. Any thread.
QVector<SchemeSource> SchemeSources(AlarmSchemeManager &schemes,
                                    KelvoLogic::IDeviceManager &devices);

// The distinct alarm types of the sources, ascending.
QVector<int> AlarmTypesOf(const QVector<SchemeSource> &sources);

} // namespace VarnelHost
