/*
 * Wires a click on the HUD to an action handed in at Init, and shows or hides the object that
 * carries the button together with its OnScreenUIPart. Init has to come first, since it registers
 * the click listener. The derived class also subscribes to the creator's goal event, so a goal
 * change flows from the creator through the handler to the place text.
 */
#pragma once
// The leaderboard's HUD button: it opens the main window and, with a place, shows the player's
// place live while the contest runs.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Features/LeaderBoard/Foundation/Creators/CreatorBase.h"

namespace Features::Leaderboard::Foundation::UI {

template <typename T_CharacterData, typename T_RewardType, typename T_GoalType>
class GenericButtonUI : public Engine::Behaviour, public ::Core::UI::Providers::IOnScreenUIElement {
 public:
  using Creator = Creators::CreatorBase<T_CharacterData, T_RewardType, T_GoalType>;
  using PanelType = ::Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType;

  Engine::Ptr<Engine::UI::Button> button;
  PanelType onScreenUIPanelType = PanelType::Down_Right;
  int32_t siblingIndex = 1;
  Creator* creatorBase = nullptr;
  std::function<void()> onClickAction;

  ~GenericButtonUI() override {
    // The listener captures this, so it has to leave the button before this object is gone.
    if (button && click_) button->onClick.RemoveListener(click_);
  }

  PanelType OnScreenUIPanelType() const override { return onScreenUIPanelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override {
    // The lookup repeats while the component is absent and is cached once found; the mutable
    // member lets a const getter do this.
    if (!onScreenUIPart_) onScreenUIPart_ = gameObject()->template GetComponent<::Core::UI::OnScreenUIPart>();
    return onScreenUIPart_.get();
  }
  Engine::UI::RectTransform* RectTransform() const override {
    if (!rectTransform_) rectTransform_ = dynamic_cast<Engine::UI::RectTransform*>(transform());
    return rectTransform_;
  }

  virtual void Init(Creator* creator, std::function<void()> action) {
    creatorBase = creator;
    onClickAction = std::move(action);
    // A click_ of 0 means no listener is registered. A second Init swaps the action but adds no
    // second listener, so one click still runs the action once.
    if (button && !click_) click_ = button->onClick.AddListener([this] { OnClick(); });
  }
  void OnClick() {
    // Calling an empty std::function would throw.
    if (onClickAction) onClickAction();
  }
  virtual void Show() {
    // The part's show runs only from the inactive state, so a repeated Show does not start it
    // again.
    if (!gameObject()->activeSelf())
      if (auto* part = OnScreenUIPart()) part->Show(0.3f);
    gameObject()->SetActive(true);
  }
  // The callback runs at once, whether or not the button was shown.
  virtual void Hide(std::function<void()> callback) {
    if (gameObject()->activeSelf()) {
      if (auto* part = OnScreenUIPart()) part->Hide(1.0f);
      gameObject()->SetActive(false);
    }
    if (callback) callback();
  }

 private:
  mutable Engine::Ptr<::Core::UI::OnScreenUIPart> onScreenUIPart_;
  mutable Engine::UI::RectTransform* rectTransform_ = nullptr;
  Engine::SubscriptionId click_ = 0;
};

template <typename T_CharacterData, typename T_RewardType, typename T_GoalType>
class WithPlaceButtonUI : public GenericButtonUI<T_CharacterData, T_RewardType, T_GoalType> {
 public:
  using Base = GenericButtonUI<T_CharacterData, T_RewardType, T_GoalType>;
  using typename Base::Creator;

  Engine::Ptr<Engine::UI::Text> playerPlaceText;
  // With "#{0}" and place 3 the label reads "#3".
  std::string playerPlaceTextFormat = "{0}";

  void Init(Creator* creator, std::function<void()> action) override {
    Base::Init(creator, std::move(action));
    // Comes before the null check, so Init with a null creator also detaches the button from the
    // previous one.
    Unsubscribe();
    if (!creator) return;
    subscribed_ = creator;
    // Owned by the button: a destroyed button drops its subscription, whichever goes first.
    goalChange_ = creator->OnCharacterGoalChange.Add([this](Creator* c, auto&) { CreatorBase_OnCharacterGoalChange(c); }, this);
    // The handler waits for the next goal change, so the starting place has to be drawn here.
    UpdatePlayerText(creator->PlayerPlace());
  }
  void CreatorBase_OnCharacterGoalChange(Creator* creator) {
    if (creator) UpdatePlayerText(creator->PlayerPlace());
  }
  void UpdatePlayerText(int place) {
    if (playerPlaceText) playerPlaceText->SetText(Engine::Format(playerPlaceTextFormat, place));
  }

 private:
  void Unsubscribe() {
    if (subscribed_ && goalChange_) subscribed_->OnCharacterGoalChange.Remove(goalChange_);
    subscribed_ = nullptr;
    goalChange_ = 0;
  }
  // The creator that issued goalChange_; the id has meaning only there, so the two are set and
  // cleared together. The pointer is not owned, and the creator must still exist when Init runs
  // again.
  Creator* subscribed_ = nullptr;
  Engine::SubscriptionId goalChange_ = 0;
};

}  // namespace Features::Leaderboard::Foundation::UI
