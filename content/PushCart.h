#pragma once
// The post office's push cart and the leave button its rider taps to get off.
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Content {

inline constexpr const char* kPushCart = "PO_PushCart";
inline constexpr const char* kPushCartHome = "PO_PushCart Home";
inline constexpr const char* kPushCartMountArea = "PO_PushCart MountArea";
inline constexpr float kPushCartWaitToMount = 1.0f;
inline constexpr int kPushCartCells = 8;

// The cart parked at `home`, facing along `yaw` degrees; the rider pushes it from behind.
void BuildPushCart(Engine::Vector3 home, float yaw);
// The provider of the leave button, for the boot queue of the screen providers.
Engine::Ptr<Engine::DataAsset> DropVehicleUIProviderAsset();

}  // namespace Content
