#pragma once
#include <SystemCommon/SystemCommonGlobal.h>

#include <QString>

#include <memory>

namespace SystemCommon::Standin {
class QSystemStandin; // the stand-in's own controls
}

// The host's system settings, kept in "system.ini" in the host's data folder. One instance,
// safe to use from any thread; a setting that is written stays in memory until
// WriteVarnelConfig saves them all.
class SYSTEMCOMMON_EXPORT QSystem
{
public:
    // The values are the snapshot controller's picture formats (PicFormat_e).
    enum SnapshotFormat { SnapshotJpeg = 1, SnapshotBmp = 2 };

    static QSystem *GetInstance();

    // The skin folder name of the client's pictures ("White" unless the host says otherwise).
    QString GetSkinName() const;
    // Whether video windows draw the devices' IVS overlays.
    bool IsIVSShowEnabled() const;
    // The base folder of local recordings, as the host keeps it (may use backslashes).
    QString GetLocalRecordPath() const;
    // The folder of the operator's snapshots ("Snapshot" in the data folder unless set).
    QString GetSnapshotPath() const;
    SnapshotFormat GetSnapshotFormat() const;

    // The number of live-view windows of the alarm centre's split (4 unless saved otherwise).
    int GetVarnelSplitCount() const;
    void SetVarnelSplitCount(int count);

    // Saves every setting; false when the host has named no data folder or the file cannot be
    // written.
    bool WriteVarnelConfig();

    QSystem(const QSystem &) = delete;
    QSystem &operator=(const QSystem &) = delete;

private:
    friend class SystemCommon::Standin::QSystemStandin;
    QSystem();
    ~QSystem();
    struct Private;
    std::unique_ptr<Private> d;
};
