#pragma once
// The rewarded level-up card: taken by watching a rewarded video or by paying the skip-advert
// price in gems (through the gem offer window when the player is short).
#include "engine/ui/Effects.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBar.h"

namespace Core::UI {

class RVLevelUpSelectBar : public LevelUpSelectBar {
 public:
  static inline const char* const kPlacement = "rew_get_rv_level_modifier";

  Engine::Ptr<Engine::UI::UIShiny> shinyBG;
  Engine::Ptr<Engine::GameObject> line;
  Engine::Ptr<Engine::UI::Button> getButtonWithGems;
  Engine::Ptr<Engine::Transform> getButtonWithGemsDownPos;

  void Init() override;
  void Redraw(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& description, StatsType statsType) override;
  Engine::RoutineHandle ShowAnimation(std::function<void(bool)> onLanded) override;
  void Shiny();

 protected:
  void OnGetButtonClick() override;
  bool IsRewarded() const override { return true; }
  void OnDestroy() override;

 private:
  void OnGetButtonWithGemsClick();
  // Takes the price when the balance covers it, then reports the card as taken.
  bool TryPayWithGems();
  Engine::Tweening::Tween shinyEnd_;
};

}  // namespace Core::UI
