#include <SystemCommon/QRealPlayFunction.h>

#include "playctrl/SplitLayouts.h"

QRealPlayFunction::QRealPlayFunction(QObject *parent)
    : QObject(parent)
{
}

QRealPlayFunction::~QRealPlayFunction() = default;

int QRealPlayFunction::ReadSplitInfoFromXML()
{
    const tagSplitInfo *table = SplitLayouts::HostTable();
    m_layouts.assign(table, table + kSplitInfoTableSize);
    return int(m_layouts.size());
}

const tagSplitInfo *QRealPlayFunction::FindSplitInfo(int wndCount) const
{
    for (const tagSplitInfo &layout : m_layouts) {
        if (layout.iWndCount == wndCount)
            return &layout;
    }
    return nullptr;
}
