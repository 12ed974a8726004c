#pragma once
#include <SystemCommon/AlarmEventDef.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

// One configured alarm source and alarm type. The source text is "<device id>$1$0$<channel id>",
// which QCommon::GetDevIdAndChannelId splits.
struct AlarmSchemeKey
{
    QString strSourceKey;
    int32_t iAlarmType = -1;
};

inline bool operator<(const AlarmSchemeKey &a, const AlarmSchemeKey &b)
{
    if (a.strSourceKey != b.strSourceKey)
        return a.strSourceKey < b.strSourceKey;
    return a.iAlarmType < b.iAlarmType;
}

inline bool operator==(const AlarmSchemeKey &a, const AlarmSchemeKey &b)
{
    return a.strSourceKey == b.strSourceKey && a.iAlarmType == b.iAlarmType;
}

// What an alarm scheme links to its events; QueryAlarmLink fills it.
struct SchemeLinkQuery
{
    bool bLinkVideo = false;
    bool bLinkRecord = false;
    bool bLinkSnapshot = false;
    bool bLinkHandleDlg = false; // a handling dialog opens for the event
    bool bLinkSound = false;
    int32_t iStreamType = 2;     // stream of the linked video
    int32_t iRecordSeconds = 20; // length of the linked recording
};

// The scheme of one alarm source and alarm type.
struct AlarmSchemeRecord
{
    bool bHostFlag = false;
    bool bEnable = false; // the scheme is in force
    SchemeLinkQuery link;
};

// The alarm schemes.
class SYSTEMCOMMON_EXPORT IAlarmScheme
{
public:
    virtual ~IAlarmScheme();
    // Replaces schemes by every configured scheme; returns 0.
    virtual int QueryAllAlarmScheme(QMap<AlarmSchemeKey, AlarmSchemeRecord> &schemes) = 0;
    // The scheme of the event's source (device id and channel number of its strSourceId) and
    // type: 0 and the query filled from it (all flags false while the scheme is disabled), or
    // -1 and the query untouched when no scheme matches.
    virtual int QueryAlarmLink(const AlarmEvent_t &event, SchemeLinkQuery &query) = 0;
};

// The host's alarm scheme manager. Safe to call from any thread.
class SYSTEMCOMMON_EXPORT AlarmSchemeManager : public QObject, public IAlarmScheme
{
    Q_OBJECT

public:
    // The host's one manager, or null when the host runs without alarm schemes.
    static QSharedPointer<AlarmSchemeManager> Instance();

    ~AlarmSchemeManager() override;

    int QueryAllAlarmScheme(QMap<AlarmSchemeKey, AlarmSchemeRecord> &schemes) override;
    int QueryAlarmLink(const AlarmEvent_t &event, SchemeLinkQuery &query) override;

    // Whether the schemes changed since the flag was last cleared; both return 0.
    int IsSchemeChanged(bool &changed) const;
    int SetSchemeChanged(bool changed);

protected:
    AlarmSchemeManager();
    static void SetInstance(const QSharedPointer<AlarmSchemeManager> &manager);
    // Runs edit on the schemes under the manager's lock, then marks the schemes changed.
    void EditSchemes(const std::function<void(QMap<AlarmSchemeKey, AlarmSchemeRecord> &)> &edit);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
