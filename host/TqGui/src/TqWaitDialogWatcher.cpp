#include <TqGui/TqWaitDialogWatcher.h>

#include "TqSingletonImpl.h"

namespace TqGUI {

template class TqSingleton<TqWaitDialogWatcher>;

TqWaitDialogWatcher::TqWaitDialogWatcher(QObject *parent)
    : QObject(parent)
{
}

TqWaitDialogWatcher::~TqWaitDialogWatcher() = default;

} // namespace TqGUI
