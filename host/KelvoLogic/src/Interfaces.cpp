// The interfaces' key functions: their vtables and type information live in this library once.
#include <KelvoLogic/IChannelObject.h>
#include <KelvoLogic/IDeviceManager.h>
#include <KelvoLogic/IDeviceObject.h>
#include <KelvoLogic/IKelvoLogicObserver.h>

namespace KelvoLogic {

IKelvoLogicObserver::~IKelvoLogicObserver() = default;
IChannelObject::~IChannelObject() = default;
IDeviceObject::~IDeviceObject() = default;
IDeviceManager::~IDeviceManager() = default;

} // namespace KelvoLogic
