#pragma once
// The game's authored content. RegisterAll fills the process-wide scene, template and asset
// registries (once; later calls do nothing) and connects the service locator to the asset system.
#include <string>

namespace Content {

// The scene the application starts with.
inline constexpr const char* kFirstScene = "Bootstrap";
inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kCityScene = "CT_City";

// Addresses of templates and assets.
inline constexpr const char* kPlayerTemplate = "Characters/Player";
inline constexpr const char* kPlayerStats = "Characters/PlayerStats";
inline constexpr const char* kCameraTargetTemplate = "Characters/CameraTarget";
inline constexpr const char* kGameFactoryAsset = "Services/GameFactory";

void RegisterAll();

// The remote configuration the application ships with (the SDK's embedded copy), used until the
// SDK has fetched its own; registered as the text asset the SDK looks for.
const std::string& EmbeddedRemoteConfig();
void RegisterRemoteConfigFallback();

// What launching the application does: the load-time entries (the SDK starts), the first scene,
// then the entries that run once it has loaded.
void LaunchApplication();

}  // namespace Content
