#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassProgressText.h"
#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Foundation/WindowBlocks.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::DailyPass {

using Foundation::WindowBlocks;
using Providers::DailyPassUIProvider;

void DailyPass_MainUI::ManualAwake() {
  if (!AwakeOnce()) return;
  dailyPassController = ::Infrastructure::Services::Service::Find<::Core::DailyPass::DailyPassController>();
  if (scrollRect) scrollRect->onValueChanged.AddListener(this, &DailyPass_MainUI::Cull);
  if (hideButton) hideButton->onClick.AddListener(this, &DailyPass_MainUI::OnExitClick);
}

void DailyPass_MainUI::OnDestroy() {
  Block(false);
  if (scrollRect) scrollRect->onValueChanged.RemoveListener(this, &DailyPass_MainUI::Cull);
  if (hideButton) hideButton->onClick.RemoveListener(this, &DailyPass_MainUI::OnExitClick);
}

void DailyPass_MainUI::Init(::Core::Helpers::SavableTimer* savableTimer, const DailyPassUIProvider::Content* currentDailyPassData,
                            const DailyPassUIProvider::Generated& generatedDailyPassData) {
  if (!currentDailyPassData || currentDailyPassData->passLevels.empty()) {
    // The final reward is the last level's: a pass without levels has nothing to show.
    Engine::Log::Warning("Something went wrong.. the daily pass window was given a pass without levels.", this);
    return;
  }
  const auto& levels = currentDailyPassData->passLevels;
  if (passNameText)
    passNameText->SetText(dailyPassController ? dailyPassController->GetPassName() : currentDailyPassData->dailyPassName);
  if (uIAnimation) uIAnimation->Init(this);

  SpawnRewardCard(levels.back().reward.get(), finalRewardParent.get(),
                  ConsumableItems::Context(finalRewardInfoText, finalRewardCurrencyIcon, finalRewardTimerIcon, {}, {}));
  if (finalRewardNameText) finalRewardNameText->SetText(currentDailyPassData->finalRewardName);

  if (scrollRect) {
    scrollRectTransform = ::Extensions::GetRectTransform(scrollRect.get());
    if (scrollRectTransform) scrollRectRect = scrollRectTransform->rect();
  }

  createdParts.clear();
  Engine::Transform* parent = dailyPassRewardPartParrent ? dailyPassRewardPartParrent.get() : transform();
  for (size_t i = 0; i < levels.size(); ++i) {
    auto card = Engine::Instantiate<DailyPassRewardPart>(dailyPassRewardPartPrefab, parent);
    if (!card) {
      Engine::Log::Error("Something went wrong.. the daily pass card template has no DailyPassRewardPart.", this);
      for (const auto& made : createdParts) Engine::Object::Destroy(made->gameObject());
      createdParts.clear();
      return;
    }
    card->transform()->SetSiblingIndex(startSiblingIndex + static_cast<int>(i));
    createdParts.push_back(card);
  }

  if (content) {
    content->SetAlpha(0.0f);
    content->gameObject()->SetActive(true);
  }
  if (cardLayoutGroup)
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(::Extensions::GetRectTransform(cardLayoutGroup.get()).get());

  const int current = dailyPassController ? dailyPassController->GetCurrentLevel() : 0;
  const int last = static_cast<int>(levels.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const auto& level = levels[static_cast<size_t>(i)];
    const auto* generated = static_cast<size_t>(i) < generatedDailyPassData.generatedLevels.size()
                                ? &generatedDailyPassData.generatedLevels[static_cast<size_t>(i)]
                                : nullptr;
    const bool odd = i % 2 == 1;
    createdParts[static_cast<size_t>(i)]->Init(DailyRewardData(
        level.reward.get(), i, level.nameText, level.valueText, odd ? BGType::Dark : BGType::Normal, cardBGParrent,
        cardMaxLevelParent, odd ? SideType::Right : SideType::Left, generated && generated->isCollected,
        generated && generated->isUnlocked, i == current, i == last));
  }

  // The cards keep the places they were given.
  if (cardLayoutSizeFitter) cardLayoutSizeFitter->SetEnabled(false);
  if (cardLayoutGroup) cardLayoutGroup->SetEnabled(false);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
  if (content) content->gameObject()->SetActive(false);

  if (timerUI) timerUI->Init(savableTimer);

  // The line runs from the last card down to the bottom of the first.
  if (levelLineParrent && dailyPassRewardPartParrent) {
    auto* first = createdParts.front()->RectTransform();
    auto* top = createdParts.back()->RectTransform();
    if (first && top) {
      ::Extensions::SetTop(*levelLineParrent, std::fabs(top->localPosition().y));
      ::Extensions::SetBottom(*levelLineParrent, dailyPassRewardPartParrent->rect().height -
                                                     std::fabs(first->localPosition().y) - first->rect().height / 2.0f);
    }
  }
}

void DailyPass_MainUI::Block(bool on) {
  if (blocking_ == on) return;
  blocking_ = on;
  for (auto block : {WindowBlocks::Block::PlayerInput, WindowBlocks::Block::Banner, WindowBlocks::Block::Interstitial})
    on ? WindowBlocks::Hold(block, this) : WindowBlocks::Release(block, this);
}

void DailyPass_MainUI::FirstShow() {
  isFirstShow = true;
  Block(true);
  MarkShown();
  if (uIAnimation) uIAnimation->FirstShow();
}

// The level's card comes to the middle of the view.
void DailyPass_MainUI::Show(int currentLevel) {
  isFirstShow = false;
  shownLevel = currentLevel;
  Block(true);
  MarkShown();
  if (!uIAnimation) return;
  float targetY = 0.0f;
  if (currentLevel >= 0 && currentLevel < static_cast<int>(createdParts.size()))
    if (auto* card = createdParts[static_cast<size_t>(currentLevel)]->RectTransform()) {
      const float viewport = scrollRect && scrollRect->viewRect() ? scrollRect->viewRect()->rect().height : 0.0f;
      targetY = std::fabs(card->localPosition().y) - viewport / 2.0f;
    }
  uIAnimation->Show(targetY);
}

void DailyPass_MainUI::Hide() {
  Block(false);
  MarkHidden();
  if (uIAnimation) uIAnimation->Exit();
}

// The fade-out goes on, but the content answers taps again for the next presentation.
void DailyPass_MainUI::Interrupted() {
  if (uIAnimation) uIAnimation->SetInteractable(false);
  Hide();
  if (uIAnimation) uIAnimation->SetInteractable(true);
}

void DailyPass_MainUI::UpdateFillProgress(uint64_t, uint64_t, uint64_t) {
  if (!dailyPassController || !uIAnimation || createdParts.empty()) return;
  const int count = static_cast<int>(createdParts.size());
  const int next = dailyPassController->GetNextLevel();
  if (next >= count) {
    uIAnimation->SetFillLineValue(1.0f);
    return;
  }
  const int current = dailyPassController->GetCurrentLevel();
  auto* fill = fillSlider ? fillSlider->Fill() : nullptr;
  auto* background = fillSlider ? fillSlider->FillBG() : nullptr;
  if (current < 0 || !fill || !background) return;
  auto heightOf = [fill](const DailyPassRewardPart& card) {
    return card.CenterTransform() ? fill->InverseTransformPoint(card.CenterTransform()->position()).y : 0.0f;
  };
  const float a = heightOf(*createdParts[static_cast<size_t>(current)]);
  const float b = heightOf(*createdParts[static_cast<size_t>(next)]);
  // Before the first level opens the fill climbs from the bottom to the first card.
  const bool open = dailyPassController->IsOpenFirstLevel();
  const float from = open ? a : 0.0f;
  const float to = open ? b : a;
  const float progress = std::clamp(dailyPassController->GetNormalizedLevelProgress(), 0.0f, 1.0f);
  const float v = from + (to - from) * progress;
  const float h = background->rect().height;
  uIAnimation->SetFillLineValue(h != 0.0f ? std::clamp(v / h, 0.0f, 1.0f) : 0.0f);
}

void DailyPass_MainUI::UpdateLevelState(int level, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel) {
  if (level < 0 || level >= static_cast<int>(createdParts.size())) return;
  createdParts[static_cast<size_t>(level)]->UpdateState(isCollected, isUnlocked, isCurrentLevel, isMaxLevel);
}

void DailyPass_MainUI::UpdateCurrency(uint64_t collectedValue, uint64_t targetValue) {
  if (collectedMoneyText)
    collectedMoneyText->SetText(ProgressText(collectedMoneyTextFormat, collectedValue, targetValue));
}

std::vector<Engine::Ptr<DailyPassRewardPart>> DailyPass_MainUI::GetEnabledParts() const {
  std::vector<Engine::Ptr<DailyPassRewardPart>> enabled;
  for (const auto& card : createdParts)
    if (card && card->gameObject()->activeSelf()) enabled.push_back(card);
  return enabled;
}

void DailyPass_MainUI::OnExitClick() {
  ::Audio::AudioExtensions::Play(closeSounds);
  DailyPassUIProvider::MainWindow_Hide();
}

// A card is switched on exactly while some of it lies in the view.
void DailyPass_MainUI::Cull(Engine::Vector2) {
  if (!scrollRectTransform) return;
  for (const auto& card : createdParts) {
    if (!card || !card->RectTransform()) continue;
    const bool visible = ::Extensions::Contains(scrollRectRect, *scrollRectTransform, *card->RectTransform());
    if (card->gameObject()->activeSelf() != visible) card->gameObject()->SetActive(visible);
  }
}

}  // namespace Core::UI::DailyPass
