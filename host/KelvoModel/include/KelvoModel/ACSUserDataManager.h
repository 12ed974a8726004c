#pragma once
#include <KelvoModel/KelvoModelGlobal.h>

#include <QHash>
#include <QMutex>
#include <QString>

#include <vector>

namespace KelvoModel {

// One binding of a camera to a live-view window of the alarm centre.
struct tagVarnelWndInfo
{
    QString cameraId;   // "device$x$y$channel", or a door id
    int wndIndex = -1;  // 0..63
    int streamType = 2; // 1 main stream, 2 assist stream 1, 3 assist stream 2
};

// The host's user data: which camera watches which door of the access-control module, and the
// alarm centre's bindings of cameras to its live-view windows, kept across runs of the client.
// The manager stores the bindings it is given; keeping one per camera and per window is its
// callers' job. Owned by the host (module-table index 57). Safe to call from any thread.
class KELVOMODEL_EXPORT ACSUserDataManager
{
public:
    ACSUserDataManager();
    virtual ~ACSUserDataManager();
    ACSUserDataManager(const ACSUserDataManager &) = delete;
    ACSUserDataManager &operator=(const ACSUserDataManager &) = delete;

    // The camera id ("device$x$y$channel") linked to the door whose source id is doorId (as an
    // alarm of the door gives it); empty when the id is no door or no camera watches it.
    virtual QString GetUidByDoorid(const QString &doorId);

    // The binding of a window, or of a camera id; false (info untouched) when there is none.
    virtual bool GetVarnelWndInfoForWndIdx(int wndIndex, tagVarnelWndInfo &info);
    virtual bool GetVarnelWndInfoForCameraId(const QString &cameraId, tagVarnelWndInfo &info);
    virtual bool ExcistVarnelWndInfo(const QString &cameraId);
    // Stores a binding, replacing the one of the same camera id. False when it cannot be kept
    // (an empty camera id or one over 63 bytes, a window outside 0..63, a stream type outside
    // 1..3, or the host cannot save it); the bindings then stay as they were.
    virtual bool AddVarnelWndInfo(const tagVarnelWndInfo &info);
    // Removes the binding of a camera id, or every binding of a window; false when there was
    // none or the host cannot save the change (nothing changes then).
    virtual bool DeleteVarnelWndInfo(const QString &cameraId);
    virtual bool DeleteVarnelWndInfo(int wndIndex);
    // Replaces infos by every binding, in the order they were first stored.
    virtual bool GetAllVarnelWndInfo(std::vector<tagVarnelWndInfo> &infos);

    // Whether the manager would keep that binding.
    static bool IsValidBinding(const tagVarnelWndInfo &info);

protected:
    // Door source id to camera id; replaces every link.
    void ReplaceDoorLinks(const QHash<QString, QString> &links);
    // Replaces every binding, saved first; false (nothing changes) when saving fails.
    bool ReplaceBindings(const std::vector<tagVarnelWndInfo> &bindings);
    // Keeps the bindings beyond the run; called with the manager's lock held, after every change
    // and before it counts. The base keeps them in memory only.
    virtual bool SaveBindings(const std::vector<tagVarnelWndInfo> &bindings);

private:
    // m_mutex held: saves the changed bindings, or puts back before.
    bool Commit(const std::vector<tagVarnelWndInfo> &before);

    mutable QMutex m_mutex;
    QHash<QString, QString> m_doorLinks;
    std::vector<tagVarnelWndInfo> m_bindings;
};

} // namespace KelvoModel
