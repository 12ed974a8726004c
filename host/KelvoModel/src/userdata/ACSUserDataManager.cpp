/*
 * Keeps two tables in memory under one mutex: which camera belongs to a door, and which camera is
 * shown in which window. Lookups copy their result out while the lock is held, so callers never
 * hold a reference into the tables. A change to the bindings copies the old list, edits the list
 * in place and ends in Commit, which calls the virtual SaveBindings and puts the copy back when
 * saving fails. Door links are replaced as a whole and are not saved.
 */
#include <KelvoModel/ACSUserDataManager.h>

#include <QMutexLocker>

#include <algorithm>

namespace KelvoModel {

namespace {

constexpr int kWndCount = 64;
constexpr int kMaxIdBytes = 63; // ids travel in 64-byte buffers

// Runs under the caller's lock. The first match in list order wins, and info is left untouched
// when there is none.
template <class Match>
bool findBinding(const std::vector<tagVarnelWndInfo> &bindings, Match match, tagVarnelWndInfo &info)
{
    const auto it = std::find_if(bindings.begin(), bindings.end(), match);
    if (it == bindings.end())
        return false;
    info = *it;
    return true;
}

} // namespace

ACSUserDataManager::ACSUserDataManager() = default;

ACSUserDataManager::~ACSUserDataManager() = default;

QString ACSUserDataManager::GetUidByDoorid(const QString &doorId)
{
    QMutexLocker lock(&m_mutex);
    // An unknown door gives a null QString, which isEmpty reports as empty.
    return m_doorLinks.value(doorId);
}

bool ACSUserDataManager::GetVarnelWndInfoForWndIdx(int wndIndex, tagVarnelWndInfo &info)
{
    QMutexLocker lock(&m_mutex);
    return findBinding(
        m_bindings, [&](const tagVarnelWndInfo &b) { return b.wndIndex == wndIndex; }, info);
}

bool ACSUserDataManager::GetVarnelWndInfoForCameraId(const QString &cameraId, tagVarnelWndInfo &info)
{
    QMutexLocker lock(&m_mutex);
    return findBinding(
        m_bindings, [&](const tagVarnelWndInfo &b) { return b.cameraId == cameraId; }, info);
}

bool ACSUserDataManager::ExcistVarnelWndInfo(const QString &cameraId)
{
    tagVarnelWndInfo info;
    return GetVarnelWndInfoForCameraId(cameraId, info);
}

// A camera has at most one binding here: with camera A in window 3, adding A for window 5
// overwrites that entry at its place in the list. The window is not compared, so two cameras may
// name the same one, and a lookup by window then finds the earlier entry.
bool ACSUserDataManager::AddVarnelWndInfo(const tagVarnelWndInfo &info)
{
    if (!IsValidBinding(info))
        return false;
    QMutexLocker lock(&m_mutex);
    const std::vector<tagVarnelWndInfo> before = m_bindings;
    const auto it = std::find_if(m_bindings.begin(), m_bindings.end(),
                                 [&](const tagVarnelWndInfo &b) {
                                     return b.cameraId == info.cameraId;
                                 });
    if (it != m_bindings.end())
        *it = info;
    else
        m_bindings.push_back(info);
    return Commit(before);
}

// False means either that the camera had no binding, in which case nothing is saved, or that
// saving failed and the binding is back.
bool ACSUserDataManager::DeleteVarnelWndInfo(const QString &cameraId)
{
    QMutexLocker lock(&m_mutex);
    const std::vector<tagVarnelWndInfo> before = m_bindings;
    const auto end = std::remove_if(m_bindings.begin(), m_bindings.end(),
                                    [&](const tagVarnelWndInfo &b) {
                                        return b.cameraId == cameraId;
                                    });
    if (end == m_bindings.end())
        return false;
    m_bindings.erase(end, m_bindings.end());
    return Commit(before);
}

// Removes every binding of the window, as several cameras may name it.
bool ACSUserDataManager::DeleteVarnelWndInfo(int wndIndex)
{
    QMutexLocker lock(&m_mutex);
    const std::vector<tagVarnelWndInfo> before = m_bindings;
    const auto end = std::remove_if(m_bindings.begin(), m_bindings.end(),
                                    [&](const tagVarnelWndInfo &b) {
                                        return b.wndIndex == wndIndex;
                                    });
    if (end == m_bindings.end())
        return false;
    m_bindings.erase(end, m_bindings.end());
    return Commit(before);
}

bool ACSUserDataManager::GetAllVarnelWndInfo(std::vector<tagVarnelWndInfo> &infos)
{
    QMutexLocker lock(&m_mutex);
    infos = m_bindings;
    return true;
}

// The length counts UTF-8 bytes, not characters: 40 characters of two bytes each make 80 bytes and
// are refused. Windows run from 0 to 63.
bool ACSUserDataManager::IsValidBinding(const tagVarnelWndInfo &info)
{
    return !info.cameraId.isEmpty() && info.cameraId.toUtf8().size() <= kMaxIdBytes
           && info.wndIndex >= 0 && info.wndIndex < kWndCount && info.streamType >= 1
           && info.streamType <= 3;
}

void ACSUserDataManager::ReplaceDoorLinks(const QHash<QString, QString> &links)
{
    QMutexLocker lock(&m_mutex);
    m_doorLinks = links;
}

// Takes the list as given, without IsValidBinding, so the caller answers for its entries.
bool ACSUserDataManager::ReplaceBindings(const std::vector<tagVarnelWndInfo> &bindings)
{
    QMutexLocker lock(&m_mutex);
    const std::vector<tagVarnelWndInfo> before = m_bindings;
    m_bindings = bindings;
    return Commit(before);
}

// The base class keeps nothing on disk, so its changes always succeed; a derived class overrides
// this to store the list.
bool ACSUserDataManager::SaveBindings(const std::vector<tagVarnelWndInfo> &)
{
    return true;
}

// Called with m_mutex held, so an override of SaveBindings runs under that lock too. No other
// thread can see the new list before it is either saved or undone.
bool ACSUserDataManager::Commit(const std::vector<tagVarnelWndInfo> &before)
{
    if (SaveBindings(m_bindings))
        return true;
    m_bindings = before;
    return false;
}

} // namespace KelvoModel
