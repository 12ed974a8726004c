/*
 * Passes fixed flags to the host's play control and otherwise leaves its behaviour as it is.
 */
#include "QRealPlayCtrlWithEventInfo.h"

QRealPlayCtrlWithEventInfo::QRealPlayCtrlWithEventInfo(QWidget *parent)
    : QRealPlayCtrl(parent, false, true)
{
}

QRealPlayCtrlWithEventInfo::~QRealPlayCtrlWithEventInfo() = default;

void QRealPlayCtrlWithEventInfo::resizeEvent(QResizeEvent *event)
{
    QRealPlayCtrl::resizeEvent(event);
}
