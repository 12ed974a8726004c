/*
 * Turns one byte string into one alarm record, builds every checked display text from it, passes
 * the record through the feed's access-control callbacks and builds the texts again from whatever
 * the feed emits. Run sets the module entry and the device offset first, since the texts and the
 * feed are judged against them. Each check returns an empty string when it holds and a description
 * otherwise, and the first broken one ends the run. The module table and the host settings are
 * shared by the whole process, so each run sets them anew and the destructor resets them.
 */
#include "AlarmTextsFuzzHost.h"

#include "AlarmTypeCodes.h"
#include "FuzzInputReader.h"
#include "ModuleTable.h"

#include <SystemCommon/AlarmEventMetaTypes.h>
#include <SystemCommon/AlarmSchemeCommon.h>
#include <SystemCommon/QCommon.h>

#include "devices/QCommonStandin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

using SystemCommon::Standin::QCommonStandin;

using VarnelUI::ModuleTable;

namespace {

// The longest text that 256 bytes of UTF-8 decode to, with room for the labels around it.
constexpr int kLongestInfoText = 256 + 64;

// Bits of the switches byte. A byte of 3 sets bSkipAcs and bValid together: Run then expects no
// occurrence but one disappearance.
enum Switch : uint8_t {
    SkipAcs = 1,
    Valid = 2,
    NoModuleDeviceManager = 4,
};

struct FuzzInput
{
    AlarmEvent_t event;
    // Serves twice: as the arming-state flags and as the second argument of GetTemperatureText.
    int stateFlags = 0;
    // Also serves twice: as the source device's offset and, bit for bit, as the float whose
    // temperature label is checked.
    int utcOffset = 0;
    uint8_t switches = 0;
    QString extraText;
};

FuzzInput readInput(const uint8_t *data, size_t size)
{
    // The order of the reads is the input format; moving one gives every kept input another
    // meaning.
    FuzzInputReader reader(data, size);
    FuzzInput input;
    input.event.iAlarmType = reader.Take<qint32>();
    input.event.iAction = reader.Take<qint32>();
    input.stateFlags = reader.Take<qint32>();
    input.utcOffset = reader.Take<qint32>();
    input.event.tAlarmTime = reader.Take<qint64>();
    input.switches = reader.Take<quint8>();
    input.event.bSkipAcs = input.switches & SkipAcs;
    input.event.bValid = input.switches & Valid;
    // Fills the whole array, so szInfo may hold no terminating zero at all, and the texts must
    // stop at its end by themselves.
    reader.TakeInto(input.event.szInfo, sizeof input.event.szInfo);
    input.event.strSourceId = reader.TakeText();
    input.event.strSourceKey = reader.TakeText();
    input.extraText = reader.TakeText();
    // Takes all that is left, so it has to stay the last read.
    input.event.baExtData = reader.TakeRest();
    return input;
}

bool hasExtraInfo(int alarmType)
{
    using namespace VarnelUI::AlarmType;
    return alarmType == kFaceRecognition || alarmType == kTemperature || alarmType == kSpeeding
           || alarmType == kFaceAccess;
}

// A source text is the record's own id or key, or the host's translation of a known device.
bool isPlausibleSource(const QString &text, const AlarmEvent_t &event)
{
    // Matches for example "12$1$0$3": a number, the fixed middle part, then another number, either
    // of which may be negative.
    static const QRegularExpression translated(QStringLiteral("^-?\\d+\\$1\\$0\\$-?\\d+$"));
    return text == event.strSourceId || text == event.strSourceKey
           || translated.match(text).hasMatch();
}

QString checkTexts(const VarnelUI::QAlarmCommon &texts, const FuzzInput &input)
{
    const AlarmEvent_t &event = input.event;
    const int type = event.iAlarmType;

    const QString name = AlarmSchemeCommon::GetAlarmNameByType(type, false, 0);
    const QString fullName = texts.GetAlarmFullName(event);
    // The detail after the name may take up to 320 characters, 256 for szInfo and 64 for labels.
    if (!fullName.startsWith(name) || fullName.size() > name.size() + kLongestInfoText)
        return QStringLiteral("full name is not the alarm name with a bounded detail");

    if (texts.GetAlarmObjectText(event).size() > kLongestInfoText)
        return QStringLiteral("object text reaches beyond szInfo");

    if (!isPlausibleSource(texts.GetAlarmSourceText(event), event))
        return QStringLiteral("source text is neither id, key nor a host translation");

    // Id and key are arbitrary text here, yet even an empty or malformed one must come back as
    // three parts.
    if (texts.ParseSourceId(event.strSourceId, type).size() != 3
        || texts.ParseSourceId(event.strSourceKey, type).size() != 3)
        return QStringLiteral("source id does not parse into three texts");

    static const QSet<QString> armingTexts{QString(),
                                           QStringLiteral("Bypass"),
                                           QStringLiteral("Normal"),
                                           QStringLiteral("Isolate"),
                                           QStringLiteral("Arming"),
                                           QStringLiteral("Disarm")};
    // The flags are arbitrary too, so combinations and unknown bits must still end in one of these
    // texts, and a type without an arming state must give an empty one.
    const QString arming = texts.GetArmingStateText(event, input.stateFlags);
    if (!armingTexts.contains(arming)
        || (!VarnelUI::AlarmType::HasArmingState(type) && !arming.isEmpty()))
        return QStringLiteral("arming-state text out of its set");

    const QString extra = texts.GetAlarmExtraInfoText(type, input.extraText);
    // For a type without extra information the result must be empty but not null; a null QString
    // fails as well.
    if (!hasExtraInfo(type) && (!extra.isEmpty() || extra.isNull()))
        return QStringLiteral("extra information of a type without any");

    const QString mask = texts.GetTemperatureMaskText(event.baExtData);
    // Checked in one direction only: fewer than 280 bytes must give no text, while longer data may
    // give a text or none.
    if (event.baExtData.size() < 280 && !mask.isEmpty())
        return QStringLiteral("temperature read from short extra data");

    float value = 0.0f;
    // Copying the bits reaches every kind of float, NaN and infinities included. An offset of
    // 1065353216 becomes 1.0 and needs a label; 0 becomes 0.0 and must have none, and so must
    // negative zero, which compares equal to it.
    std::memcpy(&value, &input.utcOffset, sizeof value);
    const QString temperature = texts.GetTemperatureText(value, input.stateFlags);
    if (temperature.isEmpty() != (value == 0.0f))
        return QStringLiteral("temperature label without value, or value without label");
    return QString();
}

// The device the host reads from a source id (0 when it names none): the one whose offset the
// feed must apply.
int64_t sourceDeviceId(const QString &sourceId)
{
    return QCommon::GetDevInfo(sourceId).first;
}

bool sameRecordBesidesTime(const AlarmEvent_t &a, const AlarmEvent_t &b)
{
    // tAlarmTime and strTimeText are left out because checkAdjusted judges them. The whole of
    // szInfo is compared, including bytes after a first zero.
    return a.iAlarmType == b.iAlarmType && a.iAction == b.iAction && a.bSkipAcs == b.bSkipAcs
           && a.bValid == b.bValid && a.iEventId == b.iEventId && a.strSourceId == b.strSourceId
           && a.strSourceKey == b.strSourceKey && a.strPicPath == b.strPicPath
           && a.baExtData == b.baExtData && std::memcmp(a.szInfo, b.szInfo, sizeof a.szInfo) == 0;
}

// The feed moves an access-control time by the device's offset, without wrapping around, and
// writes the moved time as its text wherever a calendar can show it.
QString checkAdjusted(const AlarmEvent_t &adjusted, const AlarmEvent_t &original, int offset)
{
    if (!sameRecordBesidesTime(adjusted, original))
        return QStringLiteral("the feed changed more than the time of an access-control event");
    int64_t expected = 0;
    // True when the sum does not fit into 64 bits; expected is then of no use and only the
    // direction is checked. With the largest int64 as time and an offset of 60, the adjusted time
    // may not be smaller than the original.
    if (__builtin_add_overflow(original.tAlarmTime, static_cast<int64_t>(offset), &expected)) {
        if (offset > 0 ? adjusted.tAlarmTime < original.tAlarmTime
                       : adjusted.tAlarmTime > original.tAlarmTime)
            return QStringLiteral("the shifted access-control time wrapped around");
    } else if (adjusted.tAlarmTime != expected) {
        return QStringLiteral("access-control time not shifted by the device's offset");
    }

    static const QRegularExpression timeText(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    constexpr int64_t kYear1971 = 31536000;
    constexpr int64_t kYear2200 = 7258118400;
    // Seconds since 1970, from the start of 1971 up to but not including 2200. Inside this range a
    // text is required; outside it may be missing, but one that is there must still have the right
    // form.
    const bool ordinaryTime = adjusted.tAlarmTime >= kYear1971 && adjusted.tAlarmTime < kYear2200;
    if ((ordinaryTime && adjusted.strTimeText.isEmpty())
        || (!adjusted.strTimeText.isEmpty() && !timeText.match(adjusted.strTimeText).hasMatch()))
        return QStringLiteral("access-control time text missing or malformed");
    return QString();
}

} // namespace

AlarmTextsFuzzHost::AlarmTextsFuzzHost()
{
    // The prefix keeps m_setupError non-empty after a failed load even if the loader gave no
    // reason, so Run still refuses to start.
    if (!m_devices.LoadDefaultFixture(&m_setupError))
        m_setupError = QStringLiteral("device fixture: ") + m_setupError;
    QCommonStandin::SetDeviceManager(&m_devices);
    // Also makes the host's settings outlive a host object that ends at exit, whose destructor
    // resets them.
    QCommonStandin::ResetDeviceSettings();
    RegisterAlarmEventMetaTypes();
    m_feed = new VarnelUI::QAlarmEventDataManage;
    // Direct connections copy each record into its list during the emit itself, so Run can count
    // them without an event loop.
    QObject::connect(
        m_feed, &VarnelUI::QAlarmEventDataManage::SignalEventOccur, m_feed,
        [this](const AlarmEvent_t &event) { m_occurred.append(event); }, Qt::DirectConnection);
    QObject::connect(
        m_feed, &VarnelUI::QAlarmEventDataManage::SignalEventDisappear, m_feed,
        [this](const AlarmEvent_t &event) { m_disappeared.append(event); }, Qt::DirectConnection);
}

AlarmTextsFuzzHost::~AlarmTextsFuzzHost()
{
    // The feed goes first, while the device manager is still registered. Both pointers to
    // m_devices are then cleared before that member is destroyed, so neither is left dangling.
    delete m_feed;
    ModuleTable::Global().SetEntry(ModuleTable::DeviceManagerIndex, nullptr);
    QCommonStandin::SetDeviceManager(nullptr);
    QCommonStandin::ResetDeviceSettings();
}

QString AlarmTextsFuzzHost::Run(const uint8_t *data, size_t size)
{
    if (!m_setupError.isEmpty())
        return m_setupError;
    const FuzzInput input = readInput(data, size);
    // Set on every run, because the input before may have cleared it. The host's own device
    // manager stays in place either way.
    ModuleTable::Global().SetEntry(ModuleTable::DeviceManagerIndex,
                                   (input.switches & NoModuleDeviceManager) ? nullptr : &m_devices);
    // Drops the offset set by the previous input, so that a result depends on the current input
    // alone and a kept input replays the same way.
    QCommonStandin::ResetDeviceSettings();
    QCommonStandin::SetDeviceUTCOffset(sourceDeviceId(input.event.strSourceId), input.utcOffset);
    QString fault = checkTexts(m_texts, input);
    if (!fault.isEmpty())
        return fault;

    m_occurred.clear();
    m_disappeared.clear();
    m_feed->OnACSAlarmEventOccurCallback(&input.event);
    m_feed->OnACSAlarmEventDisappearCallback(&input.event);
    // The feed's queued hand-over to its own thread has nowhere to go without alarm services;
    // delivering it keeps the queue from growing over a long run.
    QCoreApplication::sendPostedEvents(m_feed, QEvent::MetaCall);

    // bSkipAcs holds back only the occurrence; a disappearance needs nothing but bValid.
    const bool occurs = input.event.bValid && !input.event.bSkipAcs;
    const bool disappears = input.event.bValid;
    if (m_occurred.size() != (occurs ? 1 : 0) || m_disappeared.size() != (disappears ? 1 : 0))
        return QStringLiteral("access-control flags not obeyed");

    for (const QList<AlarmEvent_t> *emitted : {&m_occurred, &m_disappeared}) {
        for (const AlarmEvent_t &adjusted : *emitted) {
            fault = checkAdjusted(adjusted, input.event, input.utcOffset);
            if (fault.isEmpty()) {
                // The shifted record is checked with the same flags, offset and extra text as the
                // original, so only the event differs between the two rounds.
                FuzzInput passedOn = input;
                passedOn.event = adjusted;
                fault = checkTexts(m_texts, passedOn);
            }
            if (!fault.isEmpty())
                return fault;
        }
    }
    return QString();
}
