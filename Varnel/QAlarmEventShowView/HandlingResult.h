#pragma once
#include "AlarmTypeCodes.h"

#include <SystemCommon/AlarmEventDef.h>

namespace VarnelUI {

// A handling result taken over into a record of the same event: the handling fields only
// (state, handler, remark, handling time), so that the record keeps what it holds beyond them
// (its thumbnail, its converted texts). A result that would turn a handled record back into an
// unhandled one changes nothing. Returns whether the record changed its handling.
inline bool TakeHandlingFields(AlarmEventHandleInfo_t &record, const AlarmEventHandleInfo_t &result)
{
    if (record.iHandleState == kHandleStateHandled && result.iHandleState != kHandleStateHandled)
        return false;
    record.iHandleState = result.iHandleState;
    record.strHandler = result.strHandler;
    record.strRemark = result.strRemark;
    record.dtHandleTime = result.dtHandleTime;
    return true;
}

// The record of an event whose handling result could not be saved: unhandled again, without the
// handling fields, so that it can be handled anew.
inline void TakeBackHandling(AlarmEventHandleInfo_t &record)
{
    record.iHandleState = kHandleStateUnhandled;
    record.strHandler.clear();
    record.strRemark.clear();
    record.dtHandleTime = QDateTime();
}

} // namespace VarnelUI
