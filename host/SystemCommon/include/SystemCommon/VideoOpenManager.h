#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

// The host's coordinator of linked-video pop-ups: a live view that owns one lets the host know
// that its windows may take linked video. This host opens no linked video, so the manager only
// marks its owner's presence: Instances counts the managers alive. GUI thread only.
class SYSTEMCOMMON_EXPORT VideoOpenManager : public QObject
{
    Q_OBJECT
public:
    explicit VideoOpenManager(QObject *parent = nullptr);
    ~VideoOpenManager() override;

    static int Instances();
};
