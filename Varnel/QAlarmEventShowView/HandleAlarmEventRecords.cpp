#include "HandleAlarmEventRecords.h"

#include "ModuleTable.h"

#include <Rkm/ILocalRecordModule.h>

#include <list>

namespace VarnelUI::HandleAlarmEventRecords {

namespace {

template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromStdString(Rkm::ReadRecordText(field));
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
                                    QString::fromStdString(entry.FilePath()),
                                    fieldText(entry.szCameraId)});
    return recordings;
}

} // namespace VarnelUI::HandleAlarmEventRecords
