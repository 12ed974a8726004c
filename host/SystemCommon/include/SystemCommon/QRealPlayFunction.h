#pragma once
#include <SystemCommon/SplitInfo.h>
#include <SystemCommon/SystemCommonGlobal.h>

#include <QObject>

#include <vector>

// The split layouts a QRealPlayCtrl offers by window count. It holds none until it has read
// the host's split-layout table. GUI thread only.
class SYSTEMCOMMON_EXPORT QRealPlayFunction : public QObject
{
    Q_OBJECT
public:
    explicit QRealPlayFunction(QObject *parent = nullptr);
    ~QRealPlayFunction() override;

    // Reads (again) the host's split layouts; returns how many it holds.
    int ReadSplitInfoFromXML();
    // The layout of that many windows, or null when none was read.
    const tagSplitInfo *FindSplitInfo(int wndCount) const;

private:
    std::vector<tagSplitInfo> m_layouts;
};
