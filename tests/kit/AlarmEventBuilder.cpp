/*
 * Builds one alarm record in place and hands out copies of it. Each setter writes into the stored
 * event, while the handle state is kept beside it and joined to it only in HandleInfo().
 * HostTimeText() formats the time already stored, so Time() has to come earlier in the chain.
 */
#include "AlarmEventBuilder.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace VarnelTest {

AlarmEventBuilder::AlarmEventBuilder(int alarmType)
{
    m_event.iAlarmType = alarmType;
    m_event.iAction = 1;
}

AlarmEventBuilder &AlarmEventBuilder::Action(int action)
{
    m_event.iAction = action;
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::Source(const QString &sourceId)
{
    m_event.strSourceId = sourceId;
    m_event.strSourceKey = sourceId;
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::Channel(int64_t deviceId, int channelNo)
{
    // Device 7 with channel 3 gives "7$1$0$3", as source id and source key alike.
    return Source(QStringLiteral("%1$1$0$%2").arg(deviceId).arg(channelNo));
}

AlarmEventBuilder &AlarmEventBuilder::EventId(int eventId)
{
    m_event.iEventId = eventId;
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::Time(int64_t secondsSinceEpoch)
{
    m_event.tAlarmTime = secondsSinceEpoch;
    m_event.dtAlarmTime = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::TimeText(const QString &text)
{
    m_event.strTimeText = text;
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::HostTimeText()
{
    return TimeText(QDateTime::fromSecsSinceEpoch(m_event.tAlarmTime)
                        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

AlarmEventBuilder &AlarmEventBuilder::Info(const QByteArray &bytes)
{
    // Clearing first keeps the tail of an earlier, longer value from showing behind a shorter one.
    std::memset(m_event.szInfo, 0, sizeof m_event.szInfo);
    std::memcpy(m_event.szInfo, bytes.constData(),
                std::min(static_cast<size_t>(bytes.size()), sizeof m_event.szInfo));
    return *this;
}

AlarmEventBuilder &AlarmEventBuilder::HandleState(int state)
{
    m_handleState = state;
    return *this;
}

AlarmEventHandleInfo_t AlarmEventBuilder::HandleInfo() const
{
    AlarmEventHandleInfo_t info;
    // Assigns the base part only; of the handling fields, just the state is set afterwards, and
    // the others keep their defaults.
    static_cast<AlarmEvent_t &>(info) = m_event;
    info.iHandleState = m_handleState;
    return info;
}

} // namespace VarnelTest
