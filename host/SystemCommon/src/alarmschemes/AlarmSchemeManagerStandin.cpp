#include "alarmschemes/AlarmSchemeManagerStandin.h"

#include "alarmschemes/AlarmSchemeFixture.h"

namespace AlarmSchemeFixture = SystemCommon::Standin::AlarmSchemeFixture;
using SystemCommon::Standin::AlarmSchemeManagerStandin;

namespace {

using Schemes = AlarmSchemeFixture::Schemes;

} // namespace

AlarmSchemeManagerStandin::AlarmSchemeManagerStandin() = default;
AlarmSchemeManagerStandin::~AlarmSchemeManagerStandin() = default;

void AlarmSchemeManagerStandin::Install(const QSharedPointer<AlarmSchemeManager> &manager)
{
    SetInstance(manager);
}

bool AlarmSchemeManagerStandin::LoadFixture(const QString &path, QString *error)
{
    return replaceWith(AlarmSchemeFixture::ReadFile(path, error));
}

bool AlarmSchemeManagerStandin::LoadFixtureJson(const QByteArray &json, const QString &source,
                                                QString *error)
{
    return replaceWith(AlarmSchemeFixture::Parse(json, source, error));
}

bool AlarmSchemeManagerStandin::LoadDefaultFixture(QString *error)
{
    return LoadFixtureJson(AlarmSchemeFixture::DefaultJson(),
                           QStringLiteral("built-in alarm schemes"), error);
}

void AlarmSchemeManagerStandin::SetScheme(const AlarmSchemeKey &key, const AlarmSchemeRecord &record)
{
    EditSchemes([&](Schemes &current) { current.insert(key, record); });
}

void AlarmSchemeManagerStandin::RemoveScheme(const AlarmSchemeKey &key)
{
    EditSchemes([&](Schemes &current) { current.remove(key); });
}

bool AlarmSchemeManagerStandin::replaceWith(const std::optional<Schemes> &schemes)
{
    if (!schemes)
        return false;
    EditSchemes([&](Schemes &current) { current = *schemes; });
    return true;
}
