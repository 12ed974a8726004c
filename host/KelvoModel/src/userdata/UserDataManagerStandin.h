#pragma once
#include <KelvoModel/ACSUserDataManager.h>

#include <QByteArray>

namespace KelvoModel::Standin {

// The stand-in host's user-data manager with the host's own controls. It starts without links.
//
// Fixture: a JSON object whose optional "doorLinks" array links doors to cameras (other
// top-level keys belong to other stand-ins and are ignored):
//   "doorLinks": [ {"door": "5000000006$1$0$1", "camera": "5000000001$1$0$1"}, ... ]
// Both ids are non-empty texts of at most 63 bytes; a door is linked once. A fixture without
// "doorLinks" has no links.
class KELVOMODEL_EXPORT UserDataManager : public ACSUserDataManager
{
public:
    // Replace every link by the fixture's. On failure nothing changes and error names the
    // source and the problem.
    bool LoadFixture(const QString &path, QString *error = nullptr);
    bool LoadFixtureJson(const QByteArray &json, const QString &source, QString *error = nullptr);
    // The links between the built-in devices' doors and cameras.
    bool LoadDefaultFixture(QString *error = nullptr);

    // Links one door (an empty camera removes the link).
    void SetDoorLink(const QString &doorId, const QString &cameraId);

private:
    QHash<QString, QString> m_links;        // what this stand-in last handed to the base
};

} // namespace KelvoModel::Standin
