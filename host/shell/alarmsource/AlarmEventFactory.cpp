/*
 * Fills alarm records from a scheme source, a time and a picture path. Occurrence builds a record
 * from scratch, while Disappearance copies an earlier one and replaces what differs, so the two
 * share source, key, detail text and extra data. Random choices come from the caller's generator
 * and nothing is kept between calls, so an equally seeded generator draws the same values for the
 * same calls.
 */
#include "AlarmEventFactory.h"

#include <support/SourceId.h>

#include <SystemCommon/AlarmInfoText.h>
#include <SystemCommon/AlarmSchemeCommon.h>

#include <QDataStream>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

namespace SourceId = StandinSupport::SourceId;

namespace VarnelHost {
namespace AlarmEventFactory {

namespace {

constexpr int kTemperatureDataSize = 281; // value at 272, unit at 276, mask flag at 280

// choices must not be empty: there would be no valid index to draw.
QString pick(QRandomGenerator &random, const QStringList &choices)
{
    return choices.at(random.bounded(choices.size()));
}

QString detailText(int alarmType, QRandomGenerator &random)
{
    switch (alarmType) {
    case 302:
    case 303:
        return pick(random, {QStringLiteral("human"), QStringLiteral("vehicle"),
                             QStringLiteral("nonmotor"), QStringLiteral("motor")});
    case 316:
        return pick(random, {QStringLiteral("number_enter"), QStringLiteral("number_exit"),
                             QStringLiteral("number_inside")});
    case 826: return QStringLiteral("NumDetection$%1").arg(5 + random.bounded(40));
    case 856:
        return pick(random, {QStringLiteral("crowd_exceed"), QStringLiteral("crowd_density"),
                             QStringLiteral("crowd_density_exceed")});
    case 183:
        // Four fields split by '$': a draw of 14 gives 37.4, so the text may read
        // "Forehead$37.4$2$1". The first field may be empty, but its separator stays.
        return QStringLiteral("%1$%2$%3$1")
            .arg(pick(random, {QString(), QStringLiteral("Forehead")}))
            .arg(36.0 + random.bounded(25) / 10.0, 0, 'f', 1)
            .arg(random.bounded(3));
    case 562:
        return QStringLiteral("%1$%2")
            .arg(pick(random, {QString(), QStringLiteral("Lane 2")}))
            .arg(60 + random.bounded(60));
    case 15:
    case 579:
        return pick(random,
                    {QStringLiteral("Card|1001|Alice Moreau"), QStringLiteral("|1002|Bo Lindqvist"),
                     QStringLiteral("Face|1003|Chen Wei")});
    default: return QString();
    }
}

QByteArray temperatureData(QRandomGenerator &random)
{
    QByteArray data(kTemperatureDataSize, '\0');
    QDataStream stream(&data, QIODevice::WriteOnly);
    // QDataStream starts out big-endian with 8-byte floating-point values. Single precision keeps
    // the value to 4 bytes, 272 to 275, so that the unit falls at 276 and the flag at 280, the
    // last byte.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream.device()->seek(272);
    stream << static_cast<float>(36.0 + random.bounded(30) / 10.0) << static_cast<qint32>(0)
           << static_cast<quint8>(random.bounded(2));
    return data;
}

// Most access-control events are to be shown; the rest carry one of the host's hiding marks.
void setAccessControlFlags(AlarmEvent_t &event, QRandomGenerator &random)
{
    const int draw = random.bounded(20); // 17 not valid, 18 not valid and skipped, 19 skipped
    // Draws 0 to 16 are valid and not skipped, so 17 of 20 events carry neither mark.
    event.bValid = draw < 17 || draw == 19;
    event.bSkipAcs = draw >= 18;
}

// Sets the three forms of the alarm time together, so that they cannot disagree; the date and the
// text are in local time.
void setTime(AlarmEvent_t &event, int64_t time)
{
    event.tAlarmTime = time;
    event.dtAlarmTime = QDateTime::fromSecsSinceEpoch(time);
    event.strTimeText = event.dtAlarmTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

AlarmEvent_t Occurrence(const SchemeSource &source, int64_t time, const QString &picturePath,
                        QRandomGenerator &random)
{
    AlarmEvent_t event;
    event.iAlarmType = source.alarmType;
    event.iAction = 1;
    event.strSourceId = SourceId::Make(source.deviceId, source.channelNo);
    // An access-control event names its door by the door's own source, as the host's
    // access-control service does; the others carry the scheme's key.
    event.strSourceKey = IsAccessControl(source.alarmType) ? event.strSourceId : source.schemeKey;
    event.strPicPath = picturePath;
    setTime(event, time);
    SetAlarmInfoText(event, detailText(source.alarmType, random));
    if (source.alarmType == 184)
        event.baExtData = temperatureData(random);
    if (IsAccessControl(source.alarmType))
        setAccessControlFlags(event, random);
    return event;
}

AlarmEvent_t Disappearance(const AlarmEvent_t &occurrence, int64_t time, const QString &picturePath,
                           QRandomGenerator &random)
{
    AlarmEvent_t event = occurrence;
    event.iAction = 2;
    event.iEventId = 0; // a record of its own
    event.strPicPath = picturePath;
    setTime(event, time);
    // The marks are drawn anew, so a disappearance may be shown though its occurrence was hidden,
    // or the other way round.
    if (IsAccessControl(event.iAlarmType))
        setAccessControlFlags(event, random);
    return event;
}

// Decides the source key and the marks here and the delivery route in AlarmSource::Deliver, so
// that these agree for a type.
bool IsAccessControl(int alarmType)
{
    return AlarmSchemeCommon::IsTypeBelongACSModule(alarmType);
}

} // namespace AlarmEventFactory
} // namespace VarnelHost
