/*
 * Holds the data a row was given and draws goal progress into its text and icon, while derived
 * classes supply the player highlight and the reward views.
 */
#pragma once
// One row of the leaderboard; this base draws the goal.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/LeaderBoard/Foundation/UI/CharacterBarData.h"

namespace Features::Leaderboard::Foundation::UI {

template <typename T_RewardType, typename T_RewardUITemplate, typename T_CharacterData, typename T_GoalType>
class GenericCharacterBar : public Engine::Behaviour {
 public:
  using BarData = CharacterBarData<T_RewardType, T_CharacterData, T_GoalType>;

  Engine::Ptr<Engine::UI::RectTransform> rewardParrent;
  // A template whose root carries a T_RewardUITemplate.
  Engine::Template rewardBarTemplate;
  Engine::Ptr<Engine::UI::Image> goalBG;
  Engine::Ptr<Engine::UI::Image> goalIcon;
  Engine::Ptr<Engine::UI::Text> goalValueText;
  // Null until Init; shared and const, so a row replaces its data and never edits it.
  std::shared_ptr<const BarData> barData;

  Engine::UI::RectTransform* RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }
  bool IsPlayerBar() const { return barData && barData->isPlayer; }

  virtual void Init(std::shared_ptr<const BarData> data) { barData = std::move(data); }
  // Does nothing here, so barData and IsPlayerBar keep the values from Init. A row reused for
  // another character must override this and store the new data.
  virtual void Reinit(std::shared_ptr<const BarData>) {}
  virtual void RedrawGoal(T_GoalType goalProgress, std::shared_ptr<const Engine::Rendering::Sprite> icon) {
    // A null icon leaves the current sprite in place.
    if (icon && goalIcon) goalIcon->SetSprite(std::move(icon));
    // T_GoalType has to be a type std::to_string accepts; 1500 is drawn as "1500", without
    // separators.
    if (goalValueText) goalValueText->SetText(std::to_string(goalProgress));
  }
  virtual void RedrawPlayerBar(bool isPlayer) = 0;
};

}  // namespace Features::Leaderboard::Foundation::UI
