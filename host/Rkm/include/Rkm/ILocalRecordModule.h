#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's local-record module: writes live streams into local recording files and finds them
// again. Owned by the host.
class RKM_EXPORT ILocalRecordModule
{
public:
    virtual ~ILocalRecordModule();
};

} // namespace Rkm
