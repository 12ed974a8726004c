#pragma once
#include <Rkm/RkmGlobal.h>

namespace Rkm {

// What the host's record access (local recording files being written or read) tells a
// listener: file switches and access errors, which this host does not raise. Called on the
// host's record thread; callbacks return 0 when handled.
class RKM_EXPORT IRecordAccessListen
{
public:
    virtual ~IRecordAccessListen();

    virtual int OnRecordAccessEvent1(int recordHandle, int code) = 0;
    virtual int OnRecordAccessEvent2(int recordHandle, int code) = 0;
};

} // namespace Rkm
