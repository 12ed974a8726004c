#include <KelvoModel/ACSUserDataManager.h>

#include <QMutexLocker>

namespace KelvoModel {

ACSUserDataManager::ACSUserDataManager() = default;

ACSUserDataManager::~ACSUserDataManager() = default;

std::string ACSUserDataManager::GetUidByDoorid(const std::string &doorId)
{
    const QString door = QString::fromStdString(doorId);
    QMutexLocker lock(&m_mutex);
    return m_doorLinks.value(door).toStdString();
}

void ACSUserDataManager::ReplaceDoorLinks(const QHash<QString, QString> &links)
{
    QMutexLocker lock(&m_mutex);
    m_doorLinks = links;
}

} // namespace KelvoModel
