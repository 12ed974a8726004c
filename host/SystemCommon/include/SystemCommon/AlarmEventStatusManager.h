#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

#include <atomic>

// The host's alarm display switches: display refresh stopped, linked-video pop-ups disabled.
// Both start off. Safe to call from any thread; SignalDisplayStoped is emitted on the thread
// that switches the state, only when the state changes.
class SYSTEMCOMMON_EXPORT AlarmEventStatusManager : public QObject
{
    Q_OBJECT

public:
    explicit AlarmEventStatusManager(QObject *parent = nullptr);
    ~AlarmEventStatusManager() override;

    bool IsDisplayRefreshStoped() const;
    void StopRefreshDisplay(bool stop);

    bool IsLinkVideoDisabled() const;
    void DisableLinkVideo(bool disable);

signals:
    void SignalDisplayStoped(bool stopped);

private:
    std::atomic<bool> m_displayStopped{false};
    std::atomic<bool> m_linkVideoDisabled{false};
};
