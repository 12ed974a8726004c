#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class CDictionaryInfo;

namespace VarnelUI {

// The texts that the cards, the handling dialog and the lists show for an alarm event. Every
// text is a pure function of its arguments, the host's alarm names and the host's device data;
// nothing here keeps state, so any thread may build texts. Texts that the host cannot complete
// (an unknown device, no device manager) fall back as each operation says; nothing is reported.
//
// An event's szInfo is read as UTF-8 up to its NUL (or all 256 bytes when there is none);
// keywords are compared exactly and case-sensitively.
class QAlarmCommon : public QObject
{
    Q_OBJECT

public:
    explicit QAlarmCommon(QObject *parent = nullptr);
    ~QAlarmCommon() override;

    // The host's alarm name, then "/" and the object kind named by szInfo (or a people count
    // in parentheses), then "/Occur" or "/Disappear". Zone bypass and zone alarms (50, 54) are
    // the name alone; arming states (49, 52, 53) never say "Occur".
    QString GetAlarmFullName(const AlarmEvent_t &event) const;

    // The detail text of szInfo as the alarm type reads it: an object kind, a people count, a
    // temperature, or the text itself; "N/A" where the type expects a keyword and finds none,
    // or finds no text.
    QString GetAlarmObjectText(const AlarmEvent_t &event) const;

    // The host's display text of the event's source, or strSourceKey where the host cannot
    // translate it; strSourceId for sources the host does not translate.
    QString GetAlarmSourceText(const AlarmEvent_t &event) const;

    // Always three texts: the device field, the device's name and the channel's name; a text
    // the host does not know is empty. An id without "$" is a whole device id.
    QStringList ParseSourceId(const QString &sourceId, int alarmType) const;

    // "Bypass", "Normal" or "Isolate" of a zone (type 50), "Arming" or "Disarm" of an arming
    // state (49, 52, 53), taken from the host's state flags in that order of precedence; ""
    // otherwise.
    QString GetArmingStateText(const AlarmEvent_t &event, int stateFlags) const;

    // The extra information that a host packs into one text with separators: a car speed
    // (562), a person at a door (15, 579), a measured temperature (183). A text of another
    // shape comes back unchanged; any other type gives "" (empty, not null).
    QString GetAlarmExtraInfoText(int alarmType, const QString &text) const;

    // "Temperature:" and the value with its unit (0 Celsius, 1 Fahrenheit, 2 kelvin), the
    // label alone for another unit; "" for the value 0.0, which means no measurement.
    QString GetTemperatureText(float value, int unit) const;

    // The value and unit of a temperature event's extra data, without label; "" when the data
    // holds less than 280 bytes, no value or an unknown unit.
    QString GetTemperatureMaskText(const QByteArray &extData) const;

private:
    CDictionaryInfo *const m_dictionary; // owned: deleted in ~QAlarmCommon
};

} // namespace VarnelUI
