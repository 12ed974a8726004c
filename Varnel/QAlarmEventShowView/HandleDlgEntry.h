#pragma once
#include <SystemCommon/AlarmEventDef.h>

#include <QMap>
#include <QPointer>
#include <QString>

namespace VarnelUI {

class HandleAlarmEventDlg;

// One alarm source and type that the host's scheme gave a non-modal handling dialog: the
// dialog (null once it has sent its result and gone) and the record last stored for it, which
// a disappearance of the alarm confirms.
struct HandleDlgEntry
{
    QPointer<HandleAlarmEventDlg> dialog;
    AlarmEventHandleInfo_t info;
};

namespace HandleDlgKeys {

// "<source key>-<alarm type>", built in one step so that a "%1" inside the key stays text.
inline QString KeyOf(const AlarmEvent &event)
{
    return QStringLiteral("%1-%2").arg(event.strSourceKey, QString::number(event.iAlarmType));
}

// The entry to close when the map is full: the one with the smallest stored alarm time, the
// first in key order among equal times; a time of 0 counts as none, so the next entry takes
// its place. Some entry is always chosen: "" only for an empty map.
inline QString EvictionKey(const QMap<QString, HandleDlgEntry> &entries)
{
    QString chosen;
    int64_t chosenTime = 0;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const int64_t time = it.value().info.tAlarmTime;
        if (chosen.isEmpty() || chosenTime == 0 || (time != 0 && time < chosenTime)) {
            chosen = it.key();
            chosenTime = time;
        }
    }
    return chosen;
}

} // namespace HandleDlgKeys
} // namespace VarnelUI
