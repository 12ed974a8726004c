#pragma once
#include <KelvoModel/KelvoModelGlobal.h>

#include <QHash>
#include <QMutex>
#include <QString>

#include <string>

namespace KelvoModel {

// The host's user data of the access-control module: which camera watches which door. Owned by
// the host (module-table index 57). Safe to call from any thread.
class KELVOMODEL_EXPORT ACSUserDataManager
{
public:
    ACSUserDataManager();
    virtual ~ACSUserDataManager();
    ACSUserDataManager(const ACSUserDataManager &) = delete;
    ACSUserDataManager &operator=(const ACSUserDataManager &) = delete;

    // The camera id ("device$x$y$channel", UTF-8) linked to the door whose source id is doorId
    // (as an alarm of the door gives it); empty when no camera watches that door.
    virtual std::string GetUidByDoorid(const std::string &doorId);

protected:
    // Door source id to camera id; replaces every link.
    void ReplaceDoorLinks(const QHash<QString, QString> &links);

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_doorLinks;
};

} // namespace KelvoModel
