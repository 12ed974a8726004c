// The interfaces' key functions: their vtables and type information live in this library once.
#include <Rkm/CQueryComponent.h>
#include <Rkm/IBvSDKEntity.h>
#include <Rkm/IIvsDrawComponent.h>
#include <Rkm/ILocalRecordModule.h>
#include <Rkm/IPlaybackComponent.h>
#include <Rkm/IPlaybackListener.h>
#include <Rkm/IRealStreamComponent.h>
#include <Rkm/IRealStreamListener.h>
#include <Rkm/IRecordAccessListen.h>
#include <Rkm/IRecordPrepareModule.h>
#include <Rkm/IRenderComponent.h>
#include <Rkm/ITalkStreamComponent.h>

namespace BvSdk {

// Defaulted out of line on purpose: a destructor defaulted inside the class would be inline and
// could no longer pin the vtable to this library.
IBvSDKEntity::~IBvSDKEntity() = default;

} // namespace BvSdk

namespace Rkm {

CQueryComponent::~CQueryComponent() = default;
IIvsDrawComponent::~IIvsDrawComponent() = default;
ILocalRecordModule::~ILocalRecordModule() = default;
// All other members of this interface are pure virtual, so only the destructor can be its key
// function. Every derived destructor calls it, so the definition must exist although it has
// nothing to do.
IPlaybackComponent::~IPlaybackComponent() = default;
IPlaybackListener::~IPlaybackListener() = default;
IRealStreamComponent::~IRealStreamComponent() = default;
IRealStreamListener::~IRealStreamListener() = default;
IRecordAccessListen::~IRecordAccessListen() = default;
IRecordPrepareModule::~IRecordPrepareModule() = default;
IRenderComponent::~IRenderComponent() = default;
ITalkStreamComponent::~ITalkStreamComponent() = default;

} // namespace Rkm
