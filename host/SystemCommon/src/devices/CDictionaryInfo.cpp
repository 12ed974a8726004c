#include <SystemCommon/CDictionaryInfo.h>

CDictionaryInfo::CDictionaryInfo(QObject *parent)
    : QObject(parent)
{
}

CDictionaryInfo::~CDictionaryInfo() = default;
