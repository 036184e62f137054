#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"

namespace Core::UI {

LevelUpModifierUI::~LevelUpModifierUI() { hideCall_.Kill(); }

Engine::UI::RectTransform* LevelUpModifierUI::RectTransform() const { return Engine::UI::RectOf(*gameObject()); }

void LevelUpModifierUI::ClearCards() {
  for (auto& card : cards_)
    if (card.button) Engine::Object::Destroy(card.button->gameObject());
  cards_.clear();
}

void LevelUpModifierUI::Init(int level, const std::vector<LevelModifierBase*>& offered, const LevelModifierBase* rewarded) {
  level_ = level;
  previewStat_.reset();
  ClearCards();
  if (levelText) levelText->SetText(std::to_string(level));
  Engine::Transform* parent = cardsParent ? cardsParent.get() : transform();
  const float first = -0.5f * cardSpacing * static_cast<float>(offered.size() > 0 ? offered.size() - 1 : 0);
  for (size_t i = 0; i < offered.size(); ++i) {
    LevelModifierBase* modifier = offered[i];
    if (!modifier) continue;
    auto go = Engine::UI::CreateUIObject("Card_" + std::to_string(i), parent);
    if (auto* rect = Engine::UI::RectOf(*go)) {
      rect->SetSizeDelta(cardSize);
      rect->SetAnchoredPosition(Engine::Vector2(first + cardSpacing * static_cast<float>(i), 0.0f));
    }
    go->AddComponent<Engine::UI::Image>();
    Card card;
    card.modifier = modifier;
    card.isRewarded = modifier == rewarded;
    card.button = go->AddComponent<Engine::UI::Button>();
    // Rewarded choices need a watched video, which this window cannot offer yet.
    card.button->SetInteractable(!card.isRewarded);
    card.button->onClick.AddListener([this, modifier] { Select(modifier); }, this);
    auto text = Engine::UI::CreateUIObject("Description", go->transform());
    card.description = text->AddComponent<Engine::UI::Text>();
    card.description->SetRaycastTarget(false);
    card.description->SetText(modifier->Description());
    cards_.push_back(card);
  }
}

void LevelUpModifierUI::Show() {
  hideCall_.Kill();
  hiding_ = false;
  for (auto& card : cards_)
    if (card.button) card.button->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
}

Engine::Completion LevelUpModifierUI::Hide(std::function<void()> animationEndCallback) {
  hideCall_.Kill();
  hiding_ = true;
  for (auto& card : cards_)
    if (card.button) card.button->gameObject()->SetActive(false);
  Engine::Ptr<LevelUpModifierUI> self(this);
  hideCall_ = Engine::Tweening::DOVirtual::DelayedCall(
      kHideTime,
      [self, callback = std::move(animationEndCallback)] {
        if (self) {
          self->hiding_ = false;
          self->gameObject()->SetActive(false);
        }
        if (callback) callback();
      },
      true);
  return hideCall_.WaitForCompletion();
}

void LevelUpModifierUI::Interrupted() {
  hideCall_.Kill();
  hiding_ = false;
  gameObject()->SetActive(false);
}

bool LevelUpModifierUI::IsShowed() const { return gameObject()->activeSelf() && !hiding_; }

void LevelUpModifierUI::Select(LevelModifierBase* modifier) {
  if (!modifier || !IsShowed()) return;
  if (modifier->addToStat) {
    previewStat_ = std::make_unique<::Core::StatsSystem::Stats::StatBase>();
    previewStat_->CopyFrom(*modifier->addToStat);
  }
  modifier->ApplyModifier();
  Providers::LevelUpsUIProvider::Hide();
}

}  // namespace Core::UI
