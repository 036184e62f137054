#pragma once
// The short-lived screen overlays as authored: the markers layer, the money labels over the player
// and under collectors, the multiplier badge and the community invitation.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"

namespace Content {

// The markers layer's provider (draw order 1).
Engine::Ptr<Engine::DataAsset> ScreenMarkersUIProviderAsset();
// The pickup and rewarded money labels' providers; they subscribe at the Boot scene's start pass.
std::vector<Engine::Ptr<Engine::DataAsset>> MoneyCounterUIProviders();
// The community popup and its HUD button; the popup waits its turn in the chain.
Engine::Ptr<Engine::DataAsset> DiscordUIProviderAsset();
// A world label `at` above the collector `root` that shows what a burst of its pickups brought.
void AddWorldMoneyCounter(Engine::GameObject& root, const Engine::Vector3& at);
// The badge of an owned money multiplier, under `parent`.
void AddMoneyMultiplierBadge(Engine::Transform* parent);

}  // namespace Content
