#pragma once
// The pass level with the points collected out of the points it needs, whose fill animates up to
// them; each showing of the pass screen or of the tasks window replays the fill from empty.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoShakePreset.h"

namespace Engine::UI {
class Text;
}
namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::UI {
class CustomSlider;
}

namespace Core::UI::BattlePass {

class BattlePass_LevelProgressBar : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::UI::CustomSlider> slider;
  Engine::Ptr<Engine::UI::Text> progressText;
  Engine::Ptr<Engine::UI::Text> levelText;
  std::string progressTextFormat = "{0}/{1}";
  float fillDuration = 0.5f;
  Engine::Tweening::Ease fillCurve = Engine::Tweening::Ease::OutQuart;
  // Authored for a shake that nothing plays.
  std::vector<Engine::Ptr<Engine::Transform>> shakeTargets;
  ::Core::Interactions::DoShakePreset shakePreset;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;
  Engine::Tweening::Tween fillTween;
  Engine::Tweening::Tween shakeSequence;
  int lastLevelMaxProgress = 0;
  int currentLevelMaxProgress = 0;
  int currentLevelProgress = 0;

  // Empties the fill, then shows the level and fills up to the points.
  void Init();
  void SetLevelText();
  // The points out of the current level's need, and the fill towards them (none for a level that
  // needs nothing).
  void SetCurrentProgress();
  void SetProgressText(int current, int maximum);
  void SetProgressValue(int current, int maximum);
  void Shake() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Core::UI::BattlePass
