/*
 * Runs the screen from the state's start event to the confirmed choice. Awake subscribes and hides
 * the content, the event stores the continuation and reveals the content after a delay, and Start
 * wires the controls. The hero buttons and the first automatic pick go through SelectHero, which
 * updates currentSelectedBar; the buttons' state, the preview moves around typing and the saved
 * hero follow that pointer. Tweens are kept in members so that a new move can stop the one before
 * it and OnDestroy can stop them.
 */
#include "game/Core/UI/CharacterSelection/CharacterSelectionUI.h"

#include <algorithm>
#include <cctype>

#include "engine/dotnet/Format.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

using ::Infrastructure::GameStates::UIEventsProvider;
using ::Infrastructure::Services::Service;

namespace {
void PlayClick() { ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr); }

void SendStep(int number, const char* context, const char* saveID) {
  using ::Infrastructure::Services::FTUEAnalyticsHelper;
  if (Service::Has<FTUEAnalyticsHelper>()) Service::Get<FTUEAnalyticsHelper>()->SendEvent({number, context, saveID});
}

const char* PersonName(PersonType person) { return person == PersonType::Female ? "Female" : "Male"; }
}  // namespace

void CharacterSelectionUI::Awake() {
  if (Service::Has<::Infrastructure::Services::GlobalData>()) globalData_ = Service::Get<::Infrastructure::Services::GlobalData>();
  if (content) content->SetActive(false);
  // Recorded before the field is ever moved, as deselecting sends it back here.
  if (auto* rect = inputField ? dynamic_cast<Engine::UI::RectTransform*>(inputField->transform()) : nullptr)
    inputFieldStartAnchorPosition = rect->anchoredPosition();
  // Heard from creation on: the state raises the start in the frame its location has loaded,
  // before this object's first frame.
  startSubscription_ = UIEventsProvider::OnCharacterSelectionStart().Add(
      [this](std::function<void()> onHeroSelected) { OnCharacterSelectionStart(std::move(onHeroSelected)); }, this);
}

void CharacterSelectionUI::Start() {
  // Set before SwitchButtons, which compares against it: with a null pointer both heroes' buttons
  // would be disabled. The preview itself moves in only when SelectMaleAfterDelay ends.
  currentSelectedBar = &maleHeroBar;
  SwitchButtons();
  if (inputField) inputField->SetText(defaultName);
  SendStep(1, "Player name changed", "name_changed");
  StartCoroutine(SelectMaleAfterDelay());
  if (inputField) {
    inputField->onSelect.AddListener([this](const std::string& text) { OnInputFieldSelected(text); }, this);
    inputField->onDeselect.AddListener([this](const std::string& text) { OnInputFieldDeselected(text); }, this);
  }
  if (applyButton) applyButton->onClick.AddListener([this] { OnApplyButtonPressed(); }, this);
  for (const auto& button : maleHeroButtons)
    if (button) button->onClick.AddListener([this] { OnMaleHeroButtonPressed(); }, this);
  for (const auto& button : femaleHeroButtons)
    if (button) button->onClick.AddListener([this] { OnFemaleButtonPressed(); }, this);
}

void CharacterSelectionUI::OnDestroy() {
  // Listeners on the controls go with this object; the static event needs removing.
  if (startSubscription_) UIEventsProvider::OnCharacterSelectionStart().Remove(startSubscription_);
  startSubscription_ = 0;
  // Stops running tweens so that none goes on driving this screen's objects after it is gone.
  for (BarMotion* motion : {&maleMotion_, &femaleMotion_}) {
    motion->move.Kill();
    motion->scale.Kill();
  }
  fieldMove_.Kill();
  fieldShake_.Kill();
  warningEnd_.Kill();
}

void CharacterSelectionUI::OnCharacterSelectionStart(std::function<void()> onHeroSelected) {
  onHeroSelectedCallback = std::move(onHeroSelected);
  StartCoroutine(ShowAfterDelay());
}

Engine::Routine CharacterSelectionUI::ShowAfterDelay() {
  co_await Engine::WaitForSeconds{kShowDelay};
  if (content) content->SetActive(true);
}

Engine::Routine CharacterSelectionUI::SelectMaleAfterDelay() {
  co_await Engine::WaitForSeconds{kFirstSelectDelay};
  SelectMaleBar();
}

// The chosen hero's buttons are off and the other's on: with the male bar current, only the female
// buttons can be pressed.
void CharacterSelectionUI::SwitchButtons() {
  for (const auto& button : maleHeroButtons)
    if (button) button->SetInteractable(currentSelectedBar == &femaleHeroBar);
  for (const auto& button : femaleHeroButtons)
    if (button) button->SetInteractable(currentSelectedBar == &maleHeroBar);
}

void CharacterSelectionUI::SelectBar(CharacterBar& bar) {
  currentSelectedBar = &bar;
  SwitchButtons();
}

void CharacterSelectionUI::SelectMaleBar() { SelectHero(maleHeroBar, femaleHeroBar); }

void CharacterSelectionUI::SelectFemaleBar() { SelectHero(femaleHeroBar, maleHeroBar); }

// The two previews can move at the same time because each has its own pair of tweens.
void CharacterSelectionUI::SelectHero(CharacterBar& chosen, CharacterBar& other) {
  SelectBar(chosen);
  MoveBar(other, other.hidePlacement, hideTime, hideCurve);
  Deselect(other);
  MoveBar(chosen, chosen.showPlacement, showTime, showCurve);
  Select(chosen);
}

void CharacterSelectionUI::OnMaleHeroButtonPressed() {
  SelectMaleBar();
  PlayClick();
}

void CharacterSelectionUI::OnFemaleButtonPressed() {
  SelectFemaleBar();
  PlayClick();
}

void CharacterSelectionUI::MoveBar(CharacterBar& bar, const Engine::Ptr<Engine::Transform>& placement, float time,
                                   Engine::Tweening::Ease ease) {
  // MotionOf compares addresses, so bar must be one of the two members; a copy would get the
  // female tweens.
  BarMotion& motion = MotionOf(bar);
  // Stopped where they are, not completed: the new move starts from the present pose.
  motion.move.Kill();
  motion.scale.Kill();
  if (!bar.bar || !placement) return;
  motion.move = Engine::Tweening::DOMove(*bar.bar, placement->position(), time).SetEase(ease);
  motion.scale = Engine::Tweening::DOScale(*bar.bar, placement->localScale(), time).SetEase(ease);
}

void CharacterSelectionUI::Select(CharacterBar& bar) {
  for (const auto& particles : bar.selectParticles)
    if (particles) particles->Play();
  if (bar.shinyEffect) bar.shinyEffect->Play(true);
}

// Only emission stops, so particles already in the air finish their life.
void CharacterSelectionUI::Deselect(CharacterBar& bar) {
  for (const auto& particles : bar.selectParticles)
    if (particles) particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  if (bar.shinyEffect) bar.shinyEffect->Stop(true);
}

void CharacterSelectionUI::MoveField(const Engine::Vector2& to, std::function<void()> onArrived) {
  // Killing without completing also drops the earlier onArrived: if the field is selected again on
  // its way back, the old move does not bring the apply button up.
  fieldMove_.Kill();
  auto* rect = inputField ? dynamic_cast<Engine::UI::RectTransform*>(inputField->transform()) : nullptr;
  // With no field to move, arrival is reported at once, so code waiting for it still runs.
  if (!rect) {
    if (onArrived) onArrived();
    return;
  }
  fieldMove_ = Engine::UI::DOAnchorPos(*rect, to, hideTime).SetEase(hideCurve);
  if (onArrived) fieldMove_.OnComplete(std::move(onArrived));
}

void CharacterSelectionUI::OnInputFieldSelected(const std::string& /*text*/) {
  // Falls on focus, not on an edit, so keeping the default text after a tap is still reported as
  // not random.
  isRandomNameApplied = false;
  if (applyButton) applyButton->gameObject()->SetActive(false);
  if (currentSelectedBar) MoveBar(*currentSelectedBar, currentSelectedBar->hidePlacement, hideTime, hideCurve);
  if (inputFieldUpPlacement) MoveField(inputFieldUpPlacement->anchoredPosition(), nullptr);
}

void CharacterSelectionUI::OnInputFieldDeselected(const std::string& /*text*/) {
  if (currentSelectedBar) MoveBar(*currentSelectedBar, currentSelectedBar->showPlacement, showTime, showCurve);
  // The button returns only once the field has arrived, hideTime later; the pointer is tested then
  // because the screen may be gone.
  Engine::Ptr<CharacterSelectionUI> self(this);
  MoveField(inputFieldStartAnchorPosition, [self] {
    if (self && self->applyButton) self->applyButton->gameObject()->SetActive(true);
  });
}

void CharacterSelectionUI::OnApplyButtonPressed() {
  PlayClick();
  const std::string name = inputField ? inputField->text() : std::string();
  // all_of is true for an empty range, so an empty name, or no input field at all, counts as
  // blank, while " Bob " passes and is saved with its spaces. The unsigned char parameter matters:
  // isspace is undefined for negative values, which bytes of UTF-8 text can be where char is
  // signed.
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    // Further presses during the 1.5 seconds restart neither the timer nor the shake.
    if (isWarningDisplayed) return;
    isWarningDisplayed = true;
    if (noNameWarning) noNameWarning->SetActive(true);
    Engine::Ptr<CharacterSelectionUI> self(this);
    warningEnd_ = Engine::Tweening::DOVirtual::DelayedCall(kWarningTime, [self] {
      if (!self) return;
      if (self->noNameWarning) self->noNameWarning->SetActive(false);
      self->isWarningDisplayed = false;
    });
    if (inputField) {
      // Completing the old shake restores the field's scale, so the new one does not start from a
      // distorted size.
      fieldShake_.Kill(true);
      fieldShake_ = Engine::Tweening::DOShakeScale(*inputField->transform(), 0.6f, 0.15f, 10, 90.0f, true);
    }
    return;
  }
  const PersonType hero = currentSelectedBar == &maleHeroBar ? PersonType::Male : PersonType::Female;
  if (globalData_) {
    // Written before the continuation runs, so whatever it starts finds the name and hero already
    // set.
    globalData_->saveData->playerName.SetValue(name);
    globalData_->saveData->selectedPerson.SetValue(hero);
  }
  // The local copy stays valid while it runs even if the member is replaced meanwhile; an empty
  // function is skipped.
  if (auto callback = onHeroSelectedCallback) callback();
  // With the female hero and an untouched field this gives "Gender: Female. Random name: True."
  Orvanta::SendEvent("Character selected", Engine::Format("Gender: {0}. Random name: {1}.", PersonName(hero),
                                                          isRandomNameApplied ? "True" : "False"));
  SendStep(2, "Player character selected", "character_selected");
}

}  // namespace Core::UI
