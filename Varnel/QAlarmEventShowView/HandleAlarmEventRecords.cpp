#include "HandleAlarmEventRecords.h"

#include "ModuleTable.h"

#include <Rkm/ILocalRecordModule.h>

#include <list>

namespace VarnelUI::HandleAlarmEventRecords {

namespace {

// A fixed text field of a host record: up to its NUL, or the whole field without one.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

} // namespace

QVector<Recording> Find(int64_t alarmTime, int alarmType, const QString &cameraId)
{
    Rkm::ILocalRecordModule *module = ModuleTable::LocalRecordModule();
    if (!module)
        return {};
    std::list<Rkm::LocalRecordEntry> entries;
    module->QueryLocalRecords(alarmTime, alarmType, cameraId.toUtf8().toStdString(), entries);
    QVector<Recording> recordings;
    recordings.reserve(int(entries.size()));
    for (const Rkm::LocalRecordEntry &entry : entries)
        recordings.append(Recording{fieldText(entry.szNamePart1) + QStringLiteral(" / ")
                                        + fieldText(entry.szNamePart2),
                                    fieldText(entry.szFolder) + fieldText(entry.szFileName),
                                    fieldText(entry.szCameraId)});
    return recordings;
}

} // namespace VarnelUI::HandleAlarmEventRecords
