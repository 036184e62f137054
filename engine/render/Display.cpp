/*
 * Free functions over one DisplayState, which is looked up in the current world on every call, so
 * nothing is cached here and switching worlds switches all the values. Setters that take numbers
 * clamp them instead of failing.
 */
#include "engine/render/Display.h"

#include <algorithm>

namespace Engine {

namespace {
DisplayState& D() { return World::Current().System<DisplayState>(); }
}  // namespace

namespace Display {
Resolution currentResolution() { return D().display; }
int refreshRate() { return D().display.refreshRate; }
void SetDisplay(int width, int height, int refreshRate) {
  // SetDisplay(0, 1920, 0) stores 1 × 1920 at 1 Hz.
  D().display = {std::max(1, width), std::max(1, height), std::max(1, refreshRate)};
}
bool fullScreen() { return D().fullScreen; }
void SetFullScreen(bool fullScreen) { D().fullScreen = fullScreen; }
}  // namespace Display

namespace QualitySettings {
const std::vector<std::string>& names() { return D().qualityNames; }
int GetQualityLevel() { return D().qualityLevel; }
void SetQualityLevel(int index, bool applyExpensiveChanges) {
  DisplayState& d = D();
  int last = static_cast<int>(d.qualityNames.size()) - 1;
  // With six names, index 9 becomes 5. With no names last is -1, and the inner max keeps the range
  // valid, giving level 0.
  d.qualityLevel = std::clamp(index, 0, std::max(0, last));
  d.lastApplyExpensiveChanges = applyExpensiveChanges;
  // Counts calls, even those that leave the level unchanged.
  d.qualityChangeCount += 1;
}
bool lastApplyExpensiveChanges() { return D().lastApplyExpensiveChanges; }
void SetNames(std::vector<std::string> names) {
  DisplayState& d = D();
  d.qualityNames = std::move(names);
  int last = static_cast<int>(d.qualityNames.size()) - 1;
  // Level 5 with three new names drops to 2; this does not count as a quality change.
  d.qualityLevel = std::clamp(d.qualityLevel, 0, std::max(0, last));
}
ShadowQuality shadows() { return D().shadows; }
void SetShadows(ShadowQuality quality) { D().shadows = quality; }
}  // namespace QualitySettings

namespace RenderSettings {
std::shared_ptr<Rendering::Material> skybox() { return D().skybox; }
void SetSkybox(std::shared_ptr<Rendering::Material> material) { D().skybox = std::move(material); }
}  // namespace RenderSettings

}  // namespace Engine
