#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace VarnelUI {

// How the module fills the host alarm database's query condition. Every query of the module
// builds its window, its device list and its type list through these, so that the host reads
// every condition the same way.
namespace AlarmQuery {

// The deal type that every query passes beside its condition: unhandled events.
constexpr int kUnhandledDealType = 16;

// tStart = first day at 00:00:00, tEnd = last day at 23:59:59 (inclusive), local time, in
// seconds since the epoch.
void SetDaysWindow(AlarmQueryCondition &condition, const QDate &firstDay, const QDate &lastDay);
void SetDayWindow(AlarmQueryCondition &condition, const QDate &day);
void SetTodayWindow(AlarmQueryCondition &condition);

namespace detail {
std::string ParenthesizedList(const QStringList &numbers);
} // namespace detail

// "(a,b,c)": the numbers in decimal joined by ","; empty for no numbers.
template <class Numbers>
std::string NumberList(const Numbers &values)
{
    QStringList numbers;
    for (const auto value : values)
        numbers.append(QString::number(value));
    return detail::ParenthesizedList(numbers);
}

// The list of the given ids; with no ids the field keeps what it held.
template <class Numbers>
void SetNumberList(std::string &field, const Numbers &values)
{
    const std::string list = NumberList(values);
    if (!list.empty())
        field = list;
}

template <class Ids>
void SetDeviceList(AlarmQueryCondition &condition, const Ids &deviceIds)
{
    SetNumberList(condition.strDevices, deviceIds);
}

inline void SetDeviceList(AlarmQueryCondition &condition, std::initializer_list<int64_t> deviceIds)
{
    SetNumberList(condition.strDevices, deviceIds);
}

template <class Types>
void SetTypeList(AlarmQueryCondition &condition, const Types &alarmTypes)
{
    SetNumberList(condition.strAlarmTypes, alarmTypes);
}

inline void SetTypeList(AlarmQueryCondition &condition, std::initializer_list<int> alarmTypes)
{
    SetNumberList(condition.strAlarmTypes, alarmTypes);
}

} // namespace AlarmQuery
} // namespace VarnelUI
