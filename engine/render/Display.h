#pragma once
// The simulated phone's display facts and the rendering quality the game picks. The screen's pixel
// size and safe area belong to Screen (engine/render/Screen.h); this keeps what it does not: the
// display's native resolution and refresh rate, the full-screen flag and the quality level. Values
// live in the current world, so every test starts from the defaults: a 1080 × 1920 display at
// 60 Hz, quality levels "Very Low" … "Ultra" at the highest one, all shadows and no sky.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace Engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

class DisplayState : public WorldSystem {
 public:
  Resolution display{1080, 1920, 60};
  bool fullScreen = true;
  std::vector<std::string> qualityNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int qualityLevel = 5;
  ShadowQuality shadows = ShadowQuality::All;
  std::shared_ptr<Rendering::Material> skybox;
  bool lastApplyExpensiveChanges = true;
  int qualityChangeCount = 0;
};

namespace Display {
// The display itself (not the render resolution).
Resolution currentResolution();
int refreshRate();
// The simulation's device (sizes at least 1 × 1, at least 1 Hz).
void SetDisplay(int width, int height, int refreshRate = 60);
bool fullScreen();
void SetFullScreen(bool fullScreen);
}  // namespace Display

namespace QualitySettings {
const std::vector<std::string>& names();
int GetQualityLevel();
// Clamped to the known levels. Expensive changes (anti-aliasing and the like) are recorded only.
void SetQualityLevel(int index, bool applyExpensiveChanges = true);
bool lastApplyExpensiveChanges();
// For tests and content: the project's level names; the current level is clamped into them.
void SetNames(std::vector<std::string> names);
ShadowQuality shadows();
void SetShadows(ShadowQuality quality);
}  // namespace QualitySettings

// The scene's sky: none by default.
namespace RenderSettings {
std::shared_ptr<Rendering::Material> skybox();
void SetSkybox(std::shared_ptr<Rendering::Material> material);
}  // namespace RenderSettings

}  // namespace Engine
