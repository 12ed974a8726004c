#pragma once
#include <SystemCommon/QPicAccessCtrl.h>

#include <QStringList>

namespace SystemCommon::Standin {

// The stand-in host's view into its snapshot controller, for tests. GUI thread only.
class SYSTEMCOMMON_EXPORT QPicAccessCtrlStandin
{
public:
    // The pictures the controller wrote (absolute paths), oldest first.
    static QStringList Written(const QPicAccessCtrl &ctrl);
};

} // namespace SystemCommon::Standin
