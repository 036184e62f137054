#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Factory.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Infrastructure::Services::AdsProvider;
using Runner = ::Core::Infrastructure::CoroutineRunner;

LevelUpModifierUI::~LevelUpModifierUI() {
  fade_.Kill();
  hideCall_.Kill();
}

Engine::UI::RectTransform* LevelUpModifierUI::RectTransform() const { return Engine::UI::RectOf(*gameObject()); }

void LevelUpModifierUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  levelUpSelectAnimation = GetComponent<LevelUpSelectAnimation>();
  // Made hidden: it appears at its turn in the popup chain.
  if (content) content->gameObject()->SetActive(false);
  for (auto& card : modifierSelectBars)
    if (card) card->Init();
  for (auto& card : modifierSelectBars)
    if (card) card->OnGetButtonClickAction.Add(this, &LevelUpModifierUI::Item_OnGetButtonClickAction);
  if (levelUpSelectAnimation) levelUpSelectAnimation->Init(this);
  using ::Infrastructure::Services::GlobalData;
  if (characterImage && ::Infrastructure::Services::Service::Has<GlobalData>()) {
    const auto hero = ::Infrastructure::Services::Service::Get<GlobalData>()->saveData->selectedPerson.value();
    const auto portrait = charactersSpriteMap.find(hero);
    if (portrait != charactersSpriteMap.end()) characterImage->SetSprite(portrait->second);
  }
}

void LevelUpModifierUI::Init(int level, std::vector<LevelModifierBase*> modifiers) {
  levelModifiers.clear();
  taken_ = false;
  selectedStatCopy.reset();
  modifiers.erase(std::remove(modifiers.begin(), modifiers.end(), nullptr), modifiers.end());
  level_ = level;
  if (levelText) levelText->SetText(std::to_string(level));
  for (auto& card : modifierSelectBars)
    if (card) card->gameObject()->SetActive(false);
  for (size_t i = 0; i < modifiers.size() && i < modifierSelectBars.size(); ++i) {
    auto& card = modifierSelectBars[i];
    if (!card) continue;
    const auto* stat = modifiers[i]->addToStat.get();
    card->Redraw(modifiers[i]->Icon(), modifiers[i]->Description(),
                 stat ? stat->GetStatsType() : ::Core::StatsSystem::Stats::StatsType::None);
    levelModifiers.emplace_back(card, modifiers[i]);
  }
  for (auto& [card, modifier] : levelModifiers) card->gameObject()->SetActive(true);
  if (levelUpSelectAnimation) levelUpSelectAnimation->ResetPositions();
}

Engine::Completion LevelUpModifierUI::Show() {
  // Shown again while closing (its next turn): the close ends here, and whoever waited for it hears.
  if (hiding_ && hideCall_.IsActive()) hideCall_.Kill(true);
  hiding_ = false;
  gameObject()->SetActive(true);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetAlpha(0.0f);
    content->SetBlocksRaycasts(true);
    fade_.Kill();
    Engine::Ptr<Engine::UI::CanvasGroup> group = content;
    fade_ = Engine::UI::DOFade(*content, 1.0f, kFadeInTime).OnComplete([group] {
      if (group) group->SetInteractable(true);
    });
  }
  ::Audio::AudioExtensions::Play(showSounds, transform());
  if (levelModifiers.empty()) {
    // Nothing could ever close a window without cards, and its blocking would stay on.
    Runner::StartRoutine([]() -> Engine::Routine {
      co_await Engine::NextFrame{};
      Providers::LevelUpsUIProvider::Hide();
    }());
    return Engine::Completion::Done();
  }
  return StartCoroutine(RevealRoutine()).finished();
}

Engine::Routine LevelUpModifierUI::RevealRoutine() {
  co_await Engine::WaitForSeconds{kFirstCardAt};
  for (auto& [card, modifier] : levelModifiers) {
    if (!card) continue;
    card->ShowAnimation([this](bool rewarded) { Shake(rewarded); });
    co_await Engine::WaitForSeconds{kCardInterval};
    ::Audio::AudioExtensions::Play(showCardSounds, transform());
  }
}

void LevelUpModifierUI::Shake(bool rewarded) {
  auto* rect = content ? Engine::UI::RectOf(*content->gameObject()) : nullptr;
  if (!rect) return;
  if (rewarded)
    Engine::UI::DOShakeAnchorPos(*rect, 0.3f, Engine::Vector2(15.0f), 7, 90.0f, false, true);
  else
    Engine::UI::DOShakeAnchorPos(*rect, 0.2f, Engine::Vector2(5.0f), 5, 90.0f, false, true);
}

Engine::Completion LevelUpModifierUI::Hide(std::function<void()> animationEndCallback) {
  if (animationEndCallback) hideCallbacks_.push_back(std::move(animationEndCallback));
  // A hide already under way keeps going: a second one (an interruption meanwhile) must not drop
  // the end callback of the first, which the provider needs to let the window go.
  if (hiding_ && hideCall_.IsActive()) return hideCall_.WaitForCompletion();
  hiding_ = true;
  if (content) {
    content->SetInteractable(false);
    fade_.Kill();
    fade_ = Engine::UI::DOFade(*content, 0.0f, kHideTime);
  }
  for (auto& card : modifierSelectBars)
    if (card) card->Hide();
  Engine::Ptr<LevelUpModifierUI> self(this);
  hideCall_ = Tw::DOVirtual::DelayedCall(kHideTime, [self] {
    if (!self) return;
    self->hiding_ = false;
    if (self->content) {
      self->content->SetBlocksRaycasts(false);
      self->content->gameObject()->SetActive(false);
    }
    auto callbacks = std::move(self->hideCallbacks_);
    self->hideCallbacks_.clear();
    OnHided.Invoke();
    for (auto& callback : callbacks) callback();
  });
  return hideCall_.WaitForCompletion();
}

bool LevelUpModifierUI::IsShowed() const {
  const bool shown = content ? content->gameObject()->activeInHierarchy() : gameObject()->activeInHierarchy();
  return shown && !hiding_;
}

void LevelUpModifierUI::Item_OnGetButtonClickAction(LevelUpSelectBar* bar) { GetButtonClicked(bar); }

void LevelUpModifierUI::GetButtonClicked(LevelUpSelectBar* bar) {
  // One card per level: a late answer (a video or a gem purchase ending after a pick) takes nothing.
  if (taken_ || !IsShowed()) return;
  LevelModifierBase* modifier = nullptr;
  for (auto& [card, bound] : levelModifiers)
    if (card.get() == bar) modifier = bound;
  if (!modifier) return;
  taken_ = true;
  selectedStatCopy = std::make_unique<StatBase>();
  if (modifier->addToStat) selectedStatCopy->CopyFrom(*modifier->addToStat);
  modifier->ApplyModifier();
  Engine::RoutineHandle sequence = levelUpSelectAnimation ? levelUpSelectAnimation->StartAnimation(bar) : Engine::RoutineHandle();
  // The steps after the hide run on the shared host: the provider destroys the window at the end
  // of the hide, and the interstitial is still to be offered after that.
  Runner::StartRoutine(WindowRoutine(Engine::Ptr<LevelUpModifierUI>(this), levelUpSelectAnimation, sequence));
}

Engine::Routine LevelUpModifierUI::WindowRoutine(Engine::Ptr<LevelUpModifierUI> self, Engine::Ptr<LevelUpSelectAnimation> animation,
                                                 Engine::RoutineHandle sequence) {
  // Polled rather than awaited: a sequence stopped with its window never reports its end.
  while (sequence.IsRunning()) co_await Engine::NextFrame{};
  if (!self) co_return;
  co_await Providers::LevelUpsUIProvider::Hide();
  co_await Engine::NextFrame{};
  if (self && animation) {
    animation->ResetAnimation();
    self->levelModifiers.clear();
  }
  if (AdsProvider::IsInterstitialAvailable(kInterstitialPlace, 0)) AdsProvider::ShowInterstitial(kInterstitialPlace);
}

}  // namespace Core::UI
