#pragma once
#include "QAlarmCommon.h"
#include "QAlarmEventDataManage.h"

#include "DeviceManager.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Drives the display texts of one alarm event built from arbitrary bytes, over the stand-in
// host's built-in devices, and the feed's access-control callbacks with the same record (the
// texts are then built again from what the feed emits), and checks what must hold for any
// record. The fuzz target and the replay of kept inputs in the test suite share it. Needs a
// QCoreApplication; GUI thread only: it sets the module's device-manager entry and the host's
// device settings, and puts both back when destroyed.
//
// Input layout (little-endian; a short input reads as if padded with zero bytes):
//   int32 alarm type, int32 action, int32 arming-state flags, int32 UTC offset of the
//   source's device, int64 alarm time, uint8 switches (bit 0 bSkipAcs, bit 1 bValid, bit 2 the
//   module has no device manager), 256 bytes szInfo, then three texts each as uint16 length and
//   UTF-8 bytes (strSourceId, strSourceKey, extra-information text), then baExtData: the rest.
class AlarmTextsFuzzHost
{
public:
    AlarmTextsFuzzHost();
    ~AlarmTextsFuzzHost();
    AlarmTextsFuzzHost(const AlarmTextsFuzzHost &) = delete;
    AlarmTextsFuzzHost &operator=(const AlarmTextsFuzzHost &) = delete;

    // Empty when every check held, otherwise what was broken.
    QString Run(const uint8_t *data, size_t size);

private:
    KelvoLogic::DeviceManager m_devices;
    QString m_setupError; // the host could not be set up: every run says so
    VarnelUI::QAlarmCommon m_texts;
    VarnelUI::QAlarmEventDataManage *m_feed = nullptr; // owned: deleted in ~AlarmTextsFuzzHost
    QList<AlarmEvent_t> m_occurred;                    // what the feed emitted for one record
    QList<AlarmEvent_t> m_disappeared;
};
