#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>

// The host's alarm records. Their layout is an interface with the host library: every field
// keeps its offset and width, host fields included (checked at compile time by the tests).
// They are plain values: copies share the Qt members and copy szInfo whole.

// One alarm event as the host's alarm event manager hands it to its listeners.
struct AlarmEvent
{
    QString strSourceKey; // first "$" field is a device id
    int32_t iAlarmType = -1;
    int32_t iHost12 = -1;
    int32_t iHost16 = -1;
    int32_t iHost20 = 0;
    int32_t iHost24 = -1;
    bool bSkipAcs = false;                  // access-control event not to be shown
    QString strSourceId;                    // "device$x$y$channel"
    int32_t iAction = -1;                   // 1 occurred, 2 disappeared
    QString strHost48 = QStringLiteral(""); // the host reads it as empty, never null
    QString strPicPath;
    int32_t iHost64 = -1;
    QString strHost72;
    QDateTime dtAlarmTime;
    int64_t tAlarmTime = 0; // seconds since the epoch
    QByteArray baExtData;
    bool bValid = false; // access-control event to be shown
    // Outside text; may fill all 256 bytes without a NUL. Read and write it only through
    // <SystemCommon/AlarmInfoText.h>.
    char szInfo[256] = {};
    QString strHost368;
    int32_t iEventId = 0; // events are matched by it, never by position
    QString strTimeText;  // "yyyy-MM-dd hh:mm:ss"
};

// An alarm event with its handling fields, as the alarm database returns and takes it.
struct SYSTEMCOMMON_EXPORT AlarmEventHandleInfo : AlarmEvent
{
    // The thumbnail starts as the skin's default picture, loaded once per skin version and shared
    // by every record. May run on any thread: off the GUI thread it never touches the disk, and
    // the thumbnail stays null until the GUI thread has loaded the picture of the current skin.
    AlarmEventHandleInfo();
    AlarmEventHandleInfo(const AlarmEventHandleInfo &) = default;
    AlarmEventHandleInfo(AlarmEventHandleInfo &&) = default;
    AlarmEventHandleInfo &operator=(const AlarmEventHandleInfo &) = default;
    AlarmEventHandleInfo &operator=(AlarmEventHandleInfo &&) = default;
    ~AlarmEventHandleInfo() = default;

    QString strHandler;
    QDateTime dtHandleTime;
    QString strRemark;
    int32_t iHandleState = 16; // 16 unhandled, 2 handled
    bool bHost420 = false;
    bool bChecked = false;   // selected for batch handling
    bool bPicLoaded = false; // pixPicture holds the event's own snapshot
    QPixmap pixPicture;      // thumbnail, at most 112x82
};

// The condition of every alarm database query.
struct AlarmQueryCondition
{
    std::string strDevices;    // "(id,id,...)"
    int64_t tStart = 0;        // seconds since the epoch
    int64_t tEnd = 0;          // inclusive
    std::string strAlarmTypes; // "(type,type,...)"
    std::string strHost80;
    int32_t iHost112 = 0;
    int32_t iHost116 = 0;
    int32_t iHost120 = -1;
    int32_t iHost124 = -1;
    int32_t iChannel = -1; // -1 all channels
};

typedef AlarmEvent AlarmEvent_t;
typedef AlarmEventHandleInfo AlarmEventHandleInfo_t;
typedef AlarmQueryCondition AlarmQueryCondition_t;

Q_DECLARE_METATYPE(AlarmEventHandleInfo_t)
