#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Factory.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBar.h"

namespace Core::UI {

namespace Tw = Engine::Tweening;
using ::Core::StatsSystem::Stats::OwnerType;
using ::Core::StatsSystem::Stats::StatValueType;

float LevelUpSelectAnimation::GetModifierVisibleStatValue(const StatBase& stat) {
  return stat.GetStatValueType() == StatValueType::Percent ? stat.VisibleStatValue() * 100.0f : stat.VisibleStatValue();
}

std::string LevelUpSelectAnimation::GetModifierStatFormat(const StatBase& stat) {
  return stat.GetStatValueType() == StatValueType::Percent ? "{0}%" : "+{0}";
}

std::string LevelUpSelectAnimation::GetModifierStatValueFormat(const StatBase& stat) {
  return stat.GetStatValueType() == StatValueType::Percent ? "F1" : "F0";
}

std::string LevelUpSelectAnimation::Readout(const StatBase& format, float number) {
  return Engine::Format(GetModifierStatFormat(format), Engine::Format("{0:" + GetModifierStatValueFormat(format) + "}", number));
}

void LevelUpSelectAnimation::Init(LevelUpModifierUI* owner) {
  assistantImagesStartScale.clear();
  for (auto& picture : assistantImages) {
    if (!picture) continue;
    assistantImagesStartScale.emplace_back(picture, picture->transform()->localScale());
    picture->gameObject()->SetActive(false);
    picture->transform()->SetLocalScale(Engine::Vector3(0.0f));
  }
  const Engine::Vector3 l = leftBarExtremePoint ? leftBarExtremePoint->localPosition() : Engine::Vector3(0.0f);
  const Engine::Vector3 r = rightBarExtremePoint ? rightBarExtremePoint->localPosition() : Engine::Vector3(0.0f);
  auto at = [&](float t) { return Engine::Vector3(l.x + (r.x - l.x) * t, l.y + (r.y - l.y) * t, 0.0f); };
  oneBarPoints = {at(0.5f)};
  twoBarPoints = {at(0.18f), at(0.82f)};
  threeBarPoints = {l, at(0.5f), r};
  if (characterPanel) {
    const Engine::Vector2 anchored = characterPanel->anchoredPosition();
    startCharacterPanelAnchoredPos = Engine::Vector3(anchored.x, anchored.y, 0.0f);
  }
  levelUpModifierUI = Engine::Ptr<LevelUpModifierUI>(owner);
  if (skipClickCather) skipClickCather->gameObject()->SetActive(false);
  particleTimeScaleFunc = [this] { return GetParticleTimeScale(); };
}

void LevelUpSelectAnimation::ResetPositions() {
  if (!levelUpModifierUI) return;
  const auto& bound = levelUpModifierUI->LevelModifiers();
  const std::vector<Engine::Vector3>* points = bound.size() == 1   ? &oneBarPoints
                                               : bound.size() == 2 ? &twoBarPoints
                                               : bound.size() == 3 ? &threeBarPoints
                                                                   : nullptr;
  if (!points) return;
  for (size_t k = 0; k < bound.size() && k < points->size(); ++k) {
    if (!bound[k].first) continue;
    bound[k].first->transform()->SetLocalPosition((*points)[k]);
    bound[k].first->transform()->SetLocalScale(Engine::Vector3(1.0f));
  }
}

Engine::RoutineHandle LevelUpSelectAnimation::StartAnimation(LevelUpSelectBar* chosen) {
  bar = Engine::Ptr<LevelUpSelectBar>(chosen);
  if (skipClickCather) skipClickCather->gameObject()->SetActive(true);
  return StartCoroutine(Sequence());
}

void LevelUpSelectAnimation::TapToSpeed(Tw::Sequence& step, bool withParticles) {
  Tw::Sequence kept = step;
  if (skipClickCather)
    skipClickCather->onClick.AddListener(
        [this, kept, withParticles]() mutable {
          kept.SetTimeScale(skipSpeedModifier);
          if (withParticles) particleTimeScale = skipSpeedModifier;
        },
        this);
  step.Play();
}

void LevelUpSelectAnimation::ClearTaps() {
  if (skipClickCather) skipClickCather->onClick.RemoveAllListeners();
}

Engine::Routine LevelUpSelectAnimation::MoveOtherBarToSelected() {
  bar->transform()->SetAsLastSibling();
  auto gather = Tw::DOTween::Sequence();
  for (auto& other : levelUpModifierUI->ModifierSelectBars())
    if (other && other != bar) gather.Join(Tw::DOMove(*other->transform(), bar->transform()->position(), 0.5f).SetEase(Tw::Ease::InBack));
  TapToSpeed(gather);
  co_await gather.WaitForCompletion();
  ClearTaps();

  for (auto& other : levelUpModifierUI->ModifierSelectBars())
    if (other && other != bar) other->HideImmediately();
  auto shake = Tw::DOTween::Sequence();
  shake.Join(Tw::DOShakeRotation(*bar->transform(), 0.3f, 20.0f, 10, 20.0f, true));
  shake.Join(Tw::DOShakeScale(*bar->transform(), 0.3f, Engine::Vector3(0.3f), 10, 90.0f, true));
  ::Audio::AudioExtensions::Play(moveToSounds, transform());
  TapToSpeed(shake);
  co_await shake.WaitForCompletion();
  ClearTaps();
}

void LevelUpSelectAnimation::ShowModifierText(const StatBase& before) {
  // The readout appears with the old value while the title gives way to it.
  auto text = Tw::DOTween::Sequence();
  for (const auto& [card, modifier] : levelUpModifierUI->LevelModifiers())
    if (card == bar && modifier && selectedModifierAnimationIcon) selectedModifierAnimationIcon->SetSprite(modifier->Icon());
  if (selectedModifierAnimationText) selectedModifierAnimationText->SetText(Readout(before, GetModifierVisibleStatValue(before)));
  if (levelUpText) text.Join(Engine::UI::DOFade(*levelUpText, 0.0f, moveToCenterTime));
  if (selectedModifierAnimationTextCanvasGroup) text.Join(Engine::UI::DOFade(*selectedModifierAnimationTextCanvasGroup, 1.0f, moveToCenterTime));
  TapToSpeed(text);
}

void LevelUpSelectAnimation::MoveCharacterPanel() {
  if (!characterPanel || !characterPanelTargetPos) return;
  auto panel = Tw::DOTween::Sequence();
  panel.Join(Tw::DOMove(*characterPanel, characterPanelTargetPos->position(), moveToCenterTime));
  TapToSpeed(panel);
}

void LevelUpSelectAnimation::ShowAssistants(const StatBase& before) {
  if (before.GetOwnerType() != OwnerType::Assistant) return;
  auto assistants = Tw::DOTween::Sequence();
  for (auto& [picture, scale] : assistantImagesStartScale) {
    if (!picture) continue;
    Engine::Ptr<Engine::UI::Image> shown = picture;
    assistants.AppendCallback([shown] {
      if (shown) shown->gameObject()->SetActive(true);
    });
    assistants.Append(Tw::DOScale(*picture->transform(), scale, moveToCenterTime));
    assistants.AppendInterval(0.01f);
  }
  TapToSpeed(assistants);
}

Tw::Sequence LevelUpSelectAnimation::MoveSelectedBarToCenter() {
  auto step = Tw::DOTween::Sequence();
  if (centerSelectBarAnimatePos) step.Join(Tw::DOMove(*bar->transform(), centerSelectBarAnimatePos->position(), moveToCenterTime));
  step.Join(Tw::DOScale(*bar->transform(), 1.1f, moveToCenterTime));
  if (barBg) step.Join(Engine::UI::DOFade(*barBg, 0.0f, moveToCenterTime));
  ::Audio::AudioExtensions::Play(moveToCenterSounds, transform());
  return step;
}

Engine::Routine LevelUpSelectAnimation::ModifierTextAnimation(const StatBase& before, const StatBase& live) {
  const float a = bar->CollectAnimationTime(), w = bar->WaitAfterStartOtherAnimation(), e = bar->MoveParticleEndOffset();
  const float rise = std::max(0.0f, a - w - e);
  const float from = GetModifierVisibleStatValue(before), to = GetModifierVisibleStatValue(live);
  auto current = std::make_shared<float>(from);
  Engine::Ptr<Engine::UI::Text> readout = selectedModifierAnimationText;
  // The readout's format outlives the count's tweens, which may run after the snapshot is gone.
  auto formatOf = std::make_shared<StatBase>();
  formatOf->CopyFrom(before);
  if (readout) readout->SetText(Readout(*formatOf, from));
  auto count = Tw::DOTween::Sequence();
  count.AppendInterval(w);
  count.AppendCallback([this] { ::Audio::AudioExtensions::Play(collectSounds, transform()); });
  count.Append(Tw::DOVirtual::Float(from, to, rise, [current, readout, formatOf](float v) {
                 *current = v;
                 if (readout) readout->SetText(Readout(*formatOf, v));
               }).SetEase(Tw::Ease::Linear));
  if (readout) {
    count.Join(Tw::DOScale(*readout->transform(), 1.5f, rise));
    count.Join(Tw::DOShakeRotation(*readout->transform(), rise, 10.0f, 10, 20.0f, true));
    count.Join(Engine::UI::DOColor(*readout, upPercentColor, rise));
  }
  TapToSpeed(count, true);
  co_await count.WaitForCompletion();
  ClearTaps();
  particleTimeScale = 1.0f;

  if (readout) readout->SetText(Readout(*formatOf, *current));
  auto settle = Tw::DOTween::Sequence();
  settle.AppendInterval(0.5f);
  if (readout) settle.Append(Tw::DOScale(*readout->transform(), 1.0f, 0.3f).SetEase(Tw::Ease::OutBack));
  else settle.AppendInterval(0.3f);
  settle.AppendCallback([this] { ::Audio::AudioExtensions::Play(textScaleSounds, transform()); });
  if (auto* window = levelUpModifierUI->Content(); window && Engine::UI::RectOf(*window->gameObject()))
    settle.Append(Engine::UI::DOShakeAnchorPos(*Engine::UI::RectOf(*window->gameObject()), 0.2f, Engine::Vector2(5.0f), 5, 90.0f, false, true));
  else
    settle.AppendInterval(0.2f);
  TapToSpeed(settle, true);
  co_await settle.WaitForCompletion();
  ClearTaps();
  particleTimeScale = 1.0f;
}

Engine::Routine LevelUpSelectAnimation::FinalAnimation() {
  // Nothing moves: the window holds still for a second before it hides.
  auto hold = Tw::DOTween::Sequence();
  hold.Append(Tw::DOScale(*transform(), transform()->localScale(), 1.0f));
  TapToSpeed(hold);
  co_await hold.WaitForCompletion();
  ClearTaps();
}

Engine::Routine LevelUpSelectAnimation::Sequence() {
  if (!bar || !levelUpModifierUI) co_return;
  for (auto& card : levelUpModifierUI->ModifierSelectBars())
    if (card) card->SetItneractable(false);
  co_await MoveOtherBarToSelected();

  const StatBase* before = levelUpModifierUI->SelectedStatCopy();
  const StatBase* live = nullptr;
  for (const auto& [card, modifier] : levelUpModifierUI->LevelModifiers())
    if (card == bar && modifier) live = modifier->addToStat.get();
  if (!before || !live) co_return;
  const StatBase& snapshot = *before;
  ShowModifierText(snapshot);
  MoveCharacterPanel();
  ShowAssistants(snapshot);
  auto centre = MoveSelectedBarToCenter();
  TapToSpeed(centre);
  co_await centre.WaitForCompletion();
  ClearTaps();

  // The card's particles run alongside the count and speed up with it.
  bar->CollectAnimation(particleTimeScaleFunc);
  co_await ModifierTextAnimation(snapshot, *live);
  co_await FinalAnimation();
}

void LevelUpSelectAnimation::ResetAnimation() {
  ClearTaps();
  if (bar) bar->ResetCollectAnimation();
  ResetPositions();
  for (auto& [picture, scale] : assistantImagesStartScale) {
    if (!picture) continue;
    picture->gameObject()->SetActive(false);
    picture->transform()->SetLocalScale(Engine::Vector3(0.0f));
  }
  if (barBg) barBg->SetAlpha(1.0f);
  if (characterPanel) characterPanel->SetAnchoredPosition3D(startCharacterPanelAnchoredPos);
  if (levelUpText) {
    auto color = levelUpText->color();
    color.a = 1.0f;
    levelUpText->SetColor(color);
  }
  if (selectedModifierAnimationText) selectedModifierAnimationText->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  if (selectedModifierAnimationTextCanvasGroup) selectedModifierAnimationTextCanvasGroup->SetAlpha(0.0f);
  if (levelUpModifierUI)
    for (auto& card : levelUpModifierUI->ModifierSelectBars())
      if (card) card->SetItneractable(true);
  if (skipClickCather) skipClickCather->gameObject()->SetActive(false);
}

}  // namespace Core::UI
