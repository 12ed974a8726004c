#pragma once
#include <SystemCommon/AlarmSchemeManager.h>

#include <optional>

namespace SystemCommon::Standin {

// The stand-in host's alarm scheme manager with the host's own controls. It starts without
// schemes; every control below marks the schemes changed.
class SYSTEMCOMMON_EXPORT AlarmSchemeManagerStandin : public AlarmSchemeManager
{
    Q_OBJECT

public:
    AlarmSchemeManagerStandin();
    ~AlarmSchemeManagerStandin() override;

    // Makes the manager the one AlarmSchemeManager::Instance() returns; null for none.
    static void Install(const QSharedPointer<AlarmSchemeManager> &manager);

    // Replace every scheme by the fixture's "alarmSchemes" (the format is described in
    // AlarmSchemeFixture.h). On failure nothing changes and error names the source and the
    // problem.
    bool LoadFixture(const QString &path, QString *error = nullptr);
    bool LoadFixtureJson(const QByteArray &json, const QString &source, QString *error = nullptr);
    // The schemes over the device manager's built-in devices.
    bool LoadDefaultFixture(QString *error = nullptr);

    void SetScheme(const AlarmSchemeKey &key, const AlarmSchemeRecord &record);
    void RemoveScheme(const AlarmSchemeKey &key);

private:
    bool replaceWith(const std::optional<QMap<AlarmSchemeKey, AlarmSchemeRecord>> &schemes);
};

} // namespace SystemCommon::Standin
