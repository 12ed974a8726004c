#include <SystemCommon/AlarmEventStatusManager.h>

AlarmEventStatusManager::AlarmEventStatusManager(QObject *parent)
    : QObject(parent)
{
}

AlarmEventStatusManager::~AlarmEventStatusManager() = default;

bool AlarmEventStatusManager::IsDisplayRefreshStoped() const
{
    return m_displayStopped;
}

void AlarmEventStatusManager::StopRefreshDisplay(bool stop)
{
    if (m_displayStopped.exchange(stop) != stop)
        emit SignalDisplayStoped(stop);
}

bool AlarmEventStatusManager::IsLinkVideoDisabled() const
{
    return m_linkVideoDisabled;
}

void AlarmEventStatusManager::DisableLinkVideo(bool disable)
{
    m_linkVideoDisabled = disable;
}
