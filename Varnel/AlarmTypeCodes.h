#pragma once

namespace VarnelUI {

// The host's alarm-type codes that the module treats apart from the rest, and the groups of
// them that more than one place tests. Every other type is read through the host's scheme.
namespace AlarmType {

constexpr int kFaceRecognition = 15;
constexpr int kDoorForcedOpen = 24;
constexpr int kDoorHeldOpen = 25;
constexpr int kZoneArming = 49;
constexpr int kZoneBypass = 50;
constexpr int kSubsystemArming = 52;
constexpr int kAlarmHostArming = 53;
constexpr int kZoneAlarm = 54;
// Events of this type are never listed nor counted.
constexpr int kIgnored = 104;
constexpr int kTemperature = 183;
constexpr int kMaskTemperature = 184;
constexpr int kTripwire = 302;
constexpr int kIntrusion = 303;
constexpr int kPeopleCounting = 316;
constexpr int kSpeeding = 562;
constexpr int kFaceAccess = 579;
constexpr int kPeopleNumber = 826;
constexpr int kCrowdDensity = 856;

// The types whose state is armed or disarmed.
constexpr bool IsArming(int type)
{
    return type == kZoneArming || type == kSubsystemArming || type == kAlarmHostArming;
}

// The types that have an arming-state text: the armed/disarmed ones and the zone bypass.
constexpr bool HasArmingState(int type)
{
    return IsArming(type) || type == kZoneBypass;
}

// The types whose text is one of the host's state keywords.
constexpr bool HasStatusKeyword(int type)
{
    return type == 42 || type == 47 || type == 55;
}

// The door of an access controller forced or held open.
constexpr bool IsDoor(int type)
{
    return type == kDoorForcedOpen || type == kDoorHeldOpen;
}

// The types whose live video and local recordings are those of the source's channel 0,
// whatever channel the source id names.
constexpr bool UsesChannelZeroVideo(int type)
{
    return type == 201 || type == 202;
}

// The types whose detail text is the extra information packed into szInfo.
constexpr bool HasExtraInfoDetail(int type)
{
    return type == kSpeeding || type == kFaceAccess || type == kTemperature;
}

} // namespace AlarmType

// The handle state of a record.
constexpr int kHandleStateUnhandled = 16;
constexpr int kHandleStateHandled = 2;

} // namespace VarnelUI
