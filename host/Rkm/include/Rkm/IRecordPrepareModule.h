#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// The host's record-prepare module: readies a device channel before a local record stream
// opens. Owned by the host.
class RKM_EXPORT IRecordPrepareModule
{
public:
    virtual ~IRecordPrepareModule();
};

} // namespace Rkm
