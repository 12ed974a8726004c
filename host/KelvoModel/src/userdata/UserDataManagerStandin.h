#pragma once
#include <KelvoModel/ACSUserDataManager.h>

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <vector>

namespace KelvoModel::Standin {

// The stand-in host's user-data manager with the host's own controls. It starts without links
// or bindings.
//
// Fixture: a JSON object whose optional "doorLinks" array links doors to cameras and whose
// optional "bindings" array gives the window bindings of a new store (other top-level keys
// belong to other stand-ins and are ignored):
//   "doorLinks": [ {"door": "5000000006$1$0$1", "camera": "5000000001$1$0$1"}, ... ]
//   "bindings": [ {"cameraId": "5000000001$1$0$1", "wndIndex": 0, "streamType": 2}, ... ]
// Ids are non-empty texts of at most 63 bytes; a door is linked once; a binding has a window
// of 0 to 63 and a stream type of 1 to 3 (2 when left out). A fixture without "doorLinks" has
// no links; one without "bindings" binds the first four cameras of its "devices" (FirstCameras).
//
// Store: once OpenStore has named a file, every change of the bindings is written whole to a
// temporary file that then replaces the store, so that a crash leaves the old or the new
// bindings, never a mix; a change that cannot be written is undone and reported as false. A
// store that does not read as bindings is renamed aside, never emptied, and reported. Until a
// store is opened the bindings live in memory only.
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

    // Keeps the bindings in that file from now on. An existing file is read; a missing one is
    // made with the fixture's bindings. False with the problem in error when the file is
    // unreadable or malformed (then kept beside as "<file>.bad-<time>" and replaced by the
    // fixture's bindings) or cannot be written; the manager works on in memory either way.
    bool OpenStore(const QString &path, QString *error = nullptr);
    QString StorePath() const;
    // The next count saves of the bindings fail, as on a full disk.
    void FailNextSaves(int count);
    // Replaces every binding (saved like any change); false when saving fails.
    bool SetBindings(const std::vector<tagVarnelWndInfo> &bindings);

    // The first count cameras of a devices fixture ("devices", as the device manager reads it),
    // bound to windows 0, 1, ... with stream type 2: a device of type 1 or 20 with at most one
    // video channel as "<device>$1$0$0", every other device's video channels (unit types 1 and
    // 6) as "<device>$1$0$<number>", in fixture order.
    static std::vector<tagVarnelWndInfo> FirstCameras(const QByteArray &devicesJson, int count);

protected:
    bool SaveBindings(const std::vector<tagVarnelWndInfo> &bindings) override;

private:
    QHash<QString, QString> m_links;                 // what this stand-in last handed to the base
    std::vector<tagVarnelWndInfo> m_fixtureBindings; // those of a new store
    mutable QMutex m_storeMutex; // taken inside the base's lock, never around it
    QString m_storePath;
    int m_failSaves = 0;
};

} // namespace KelvoModel::Standin
