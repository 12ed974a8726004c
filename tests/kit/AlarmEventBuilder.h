#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace VarnelTest {

// An alarm event as the host raises it, for tests: of one alarm type, occurring (action 1), every
// other field as a fresh record has it until a setter says otherwise. Each setter returns the
// builder, so that a test names only the fields that matter to it.
class AlarmEventBuilder
{
public:
    explicit AlarmEventBuilder(int alarmType);

    AlarmEventBuilder &Action(int action);
    // The source id, and the source key alike.
    AlarmEventBuilder &Source(const QString &sourceId);
    // The source of a device's channel number, as the host writes it: "<device>$1$0$<channel>".
    AlarmEventBuilder &Channel(int64_t deviceId, int channelNo);
    AlarmEventBuilder &EventId(int eventId);
    // tAlarmTime and dtAlarmTime.
    AlarmEventBuilder &Time(int64_t secondsSinceEpoch);
    AlarmEventBuilder &TimeText(const QString &text);
    // The time text the host writes for tAlarmTime, "yyyy-MM-dd hh:mm:ss" in local time.
    AlarmEventBuilder &HostTimeText();
    // szInfo holds the bytes as a device sent them: cut to the field, no NUL added.
    AlarmEventBuilder &Info(const QByteArray &bytes);
    AlarmEventBuilder &HandleState(int state);

    AlarmEvent_t Event() const { return m_event; }
    // With the handling fields; needs the GUI application, as every handling record does.
    AlarmEventHandleInfo_t HandleInfo() const;

private:
    AlarmEvent_t m_event; // no handling record: it holds a picture
    int m_handleState = 16;
};

} // namespace VarnelTest
