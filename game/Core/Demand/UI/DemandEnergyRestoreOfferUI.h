/*
 * Declares a UI component whose scene references and text formats are public fields, while the
 * state of the offer on show is private. Init receives the items, the price text and a getter for
 * the visitor timer, and the inline accessors hand out what is held. The item buttons and the
 * waiting button have a private click handler apiece, and energy changes arrive through a further
 * handler. A routine handle, a bar tween and the subscription ids keep track of work that can
 * outlast a single call.
 */
#pragma once
// The energy restore offer: the energy bar, the countdowns to the next visitor and the next
// recovery pack, and three ways to get energy (a video, a one-time free grant, a purchase). Every
// request goes through the provider's request delegates; every close through its OfferUI_Hide.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Gradient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/routines/Routine.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Helpers {
class Timer;
class TimerUI;
}  // namespace Core::Helpers
namespace Core::ConsumableItems {
class ConsumableItem;
}
namespace Core::UI::ConsumableItems {
class ConsumableItemView;
}
namespace Core::UI {
class CustomProgressBar;
}
class OnEnableMoveAnim;
namespace Helpers::OnEnableAnimations {
class OnEnableGroupFadeAnim;
}

namespace Core::Demand {

class DemandService;

class DemandEnergyRestoreOfferUI : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  using Item = ::Core::ConsumableItems::ConsumableItem;
  using TimerGetter = std::function<::Core::Helpers::Timer*()>;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<::Core::UI::CustomProgressBar> demandEnergyBar;
  Engine::Ptr<Engine::UI::Text> demandEnergyBarText;
  Engine::Gradient demandEnergyBarTextColor;
  // Two slots filled in order: the values 3 and 10 give 3/10.
  std::string demandEnergyBarTextFormat = "{0}/{1}";
  Engine::Ptr<::Core::Helpers::TimerUI> nextVisitorTimerUI;
  Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView> freeConsumableItem;
  Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemView> iapConsumableItem;
  Engine::Ptr<Engine::UI::Button> rvConsumableItemButton;
  Engine::Ptr<Engine::UI::Button> iapConsumableItemButton;
  Engine::Ptr<Engine::GameObject> tutorialPanel;
  Engine::Ptr<Engine::UI::Button> tutorialConsumableItemButton;
  Engine::Ptr<Engine::UI::Text> recoverEnergyValueText;
  std::string recoverEnergyValueTextFormat = "+{0}";
  Engine::Ptr<::Core::Helpers::TimerUI> recoverEnergyTimerUI;
  Engine::Ptr<Engine::UI::Button> continueWaitingButton;
  Engine::Ptr<::OnEnableMoveAnim> hideMoveAnimation;
  Engine::Ptr<::Helpers::OnEnableAnimations::OnEnableGroupFadeAnim> hideFadeAnimation;
  ::Core::UI::Foundation::UIConfig config;

  // Declared without a body because needRestoreTimer is a unique_ptr to Timer, which is an
  // incomplete type here. Its deletion needs the full class, so a destructor defaulted in this
  // header would not compile.
  ~DemandEnergyRestoreOfferUI() override;
  Engine::UI::RectTransform* RectTransform() const override;
  // Returns a reference to the member, so it must not be kept beyond the life of this component.
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void Init(TimerGetter nextVisitor, Item* rvItem, Item* iapItem, Item* tutorialItem, const std::string& price,
            bool isShowTutorial);
  void Show();
  void Hide(std::function<void()> callback);
  void Interrupted();
  void SetPrice(const std::string& price);
  void UpdateNextVisitorTimer(::Core::Helpers::Timer* timer);

  bool IsTutorial() const { return isTutorial_; }
  // The item accessors return raw pointers taken from the handles, so a caller gains no ownership
  // through them.
  Item* RVItem() const { return RVItem_.get(); }
  Item* TutorialItem() const { return tutorialItem_.get(); }
  Item* IapItem() const { return iapItem_.get(); }

 protected:
  void OnDestroy() override;

 private:
  void SetEnergyBarValue();
  void SetEnergyText();
  void DemandService_OnEnergyChanged(uint64_t value);
  void RvButton_OnClick();
  void TutorialButton_OnClick();
  void IapButton_OnClick();
  void ContinueButton_OnClick();
  void Unsubscribe();
  Engine::Routine RefreshNextVisitor();

  DemandService* demandService_ = nullptr;
  Engine::Ptr<Item> RVItem_, tutorialItem_, iapItem_;
  // A getter instead of a timer pointer, so the current visitor timer can be asked for again after
  // the earlier one was replaced.
  TimerGetter nextVisitor_;
  bool isTutorial_ = false;
  ::Core::Helpers::Timer* boundVisitorTimer_ = nullptr;
  // Owned by this component and destroyed with it, unlike the visitor timer, which is held as a
  // plain pointer.
  std::unique_ptr<::Core::Helpers::Timer> needRestoreTimer;
  Engine::RoutineHandle refreshRoutine_;
  Engine::Tweening::Tween barTween_;
  Engine::SubscriptionId rvClick_ = 0, tutorialClick_ = 0, iapClick_ = 0, continueClick_ = 0, energyChanged_ = 0;
  // A callback that holds a copy of this pointer can still read the flag after the component is
  // gone, which a plain bool member would not allow.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core::Demand
