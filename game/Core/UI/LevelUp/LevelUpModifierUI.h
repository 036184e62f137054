#pragma once
// The level-up choice window: one card per offered bonus, each with a button. A tap snapshots the
// bonus's stat into a scratch stat (for the before-and-after display), applies the bonus and
// closes the window. The rewarded card is shown but cannot be tapped until rewarded videos can
// pay for it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::StatsSystem::LevelModifiers {
class LevelModifierBase;
}
namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::UI {

class LevelUpModifierUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  using LevelModifierBase = ::Core::StatsSystem::LevelModifiers::LevelModifierBase;

  struct Card {
    LevelModifierBase* modifier = nullptr;
    Engine::Ptr<Engine::UI::Button> button;
    Engine::Ptr<Engine::UI::Text> description;
    bool isRewarded = false;
  };

  // Where the cards go; the window itself when empty.
  Engine::Ptr<Engine::Transform> cardsParent;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Vector2 cardSize{240.0f, 320.0f};
  float cardSpacing = 280.0f;

  static constexpr float kHideTime = 0.5f;

  ~LevelUpModifierUI() override;

  // Builds one card per offered bonus; the rewarded one is the line's rewarded choice.
  void Init(int level, const std::vector<LevelModifierBase*>& offered, const LevelModifierBase* rewarded);
  void Show();
  // Takes the cards away at once and closes over kHideTime, then calls `animationEndCallback`; the
  // wait it returns lasts as long.
  Engine::Completion Hide(std::function<void()> animationEndCallback = {});
  // Pushed aside by a more urgent window: hidden at once, without the end callback, until its turn
  // comes again.
  void Interrupted();
  // Shown and not closing.
  bool IsShowed() const;
  // The bonus picked with the card's button.
  void Select(LevelModifierBase* modifier);

  int Level() const { return level_; }
  const std::vector<Card>& Cards() const { return cards_; }
  // The picked bonus's stat as it was before the pick; none before a pick.
  const ::Core::StatsSystem::Stats::StatBase* PreviewStat() const { return previewStat_.get(); }

  Engine::UI::RectTransform* RectTransform() const override;

 private:
  void ClearCards();

  int level_ = 0;
  bool hiding_ = false;
  Engine::Tweening::Tween hideCall_;
  std::vector<Card> cards_;
  std::unique_ptr<::Core::StatsSystem::Stats::StatBase> previewStat_;
};

}  // namespace Core::UI
