#pragma once
// The season pass window: a vertical list with a row per pass level, each row with a reward cell
// per track (Premium, Elite, Free), the season countdown, the currency counters, the progress bar
// beside the rows, the lock overlay over the levels not yet reached, the objects that follow the
// bought tracks and the buttons that open a paid track's offer. The window grants nothing: a claim
// goes to the pass service through the provider and comes back as a yes or a no.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Rect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Core/BattlePass/BattlePass_Data.h"
#include "game/Core/UI/BattlePass/BattlePassWindows.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine {
class ParticleSystem;
}
namespace Core::BattlePass {
class BattlePass_Service;
}
namespace Core::Helpers {
class TimerUI;
}
namespace Core::UI {
class CustomSlider;
class CurrencyUI;
}  // namespace Core::UI
namespace Core::UI::ConsumableItems {
class ConsumableItemUI;
}

namespace Core::UI::BattlePass {

// One reward cell: the reward's card, its get button and the objects of each state.
class BattlePass_ItemUI : public Engine::Behaviour {
 public:
  using ResultCallback = std::function<void(bool)>;

  Engine::Event<::Core::ConsumableItems::ConsumableItem*, ::Core::BattlePass::BattlePass_ItemData, ResultCallback>
      OnGetButtonPressed;
  // Authored for reading the template; the cell takes its track from its data.
  ::Core::BattlePass::BattlePassType type = ::Core::BattlePass::BattlePassType::None;
  Engine::Ptr<Engine::Transform> iconParent;
  Engine::Ptr<Engine::UI::HorizontalLayoutGroup> horizontalLayoutGroup;
  Engine::Ptr<Engine::UI::ContentSizeFitter> contentSizeFitter;
  Engine::Ptr<Engine::UI::Text> descriptionText;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  Engine::Ptr<Engine::UI::Image> skinItem;
  Engine::Ptr<Engine::UI::Button> getButton;
  std::vector<Engine::Ptr<Engine::GameObject>> showOnAvailable;
  std::vector<Engine::Ptr<Engine::GameObject>> showOnComplete;
  std::vector<Engine::Ptr<Engine::GameObject>> showWhileLocked;
  Engine::Ptr<Engine::ParticleSystem> completeVfx;
  Engine::Ptr<ConsumableItems::ConsumableItemUI> consumableItemIconUI;
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> consumableItem;
  ::Core::BattlePass::BattlePass_ItemData itemData;
  bool isInitialized = false;
  bool isRebuilt = false;

  void Init(::Core::ConsumableItems::ConsumableItem* item, const ::Core::BattlePass::BattlePass_ItemData& data);
  // Writes the state into the cell's data, then shows that state's objects.
  void Setup(::Core::BattlePass::BattlePass_ItemState state);
  // Replaces the cell's card with one of the item.
  void Redraw(::Core::ConsumableItems::ConsumableItem* item);
  // Lays the cell out once, on the shared routine host, then switches its layout off again.
  void Rebuild();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void GetButton_OnClick();
  void RequestAnswered(bool approved);
  Engine::SubscriptionId getSubscription_ = 0;
};

// One level's row: its number, its locked or unlocked bar and its cells in track order.
class BattlePass_ItemsBar : public Engine::Behaviour {
 public:
  Engine::Event<int, ::Core::ConsumableItems::ConsumableItem*, ::Core::BattlePass::BattlePass_ItemData,
                BattlePass_ItemUI::ResultCallback>
      OnGetButtonPressed;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Ptr<Engine::UI::Image> levelBar_Unlocked;
  Engine::Ptr<Engine::UI::Image> levelBar_Locked;
  // Collected from the children when left empty.
  std::vector<Engine::Ptr<BattlePass_ItemUI>> itemsUI;
  int level = 0;

  Engine::UI::RectTransform* RectTransform() const { return rectTransform_.get(); }
  void SetRectTransform(Engine::UI::RectTransform* rect) { rectTransform_ = Engine::Ptr<Engine::UI::RectTransform>(rect); }
  bool IsUnlocked() const { return unlocked_; }

  // Cell i shows item i with state record i; missing items or records leave their cells empty.
  void Init(int newLevel, bool isUnlocked, const std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>& items,
            const std::vector<::Core::BattlePass::BattlePass_ItemData>& states);
  // The level is reached: every cell becomes available.
  void Unlock();

 protected:
  void OnDestroy() override;

 private:
  void SetUnlockedLook(bool unlocked);
  Engine::Ptr<Engine::UI::RectTransform> rectTransform_;
  bool unlocked_ = false;
};

// Scrolls the row list to a level's row.
class BattlePass_AutoScroll : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  float offsetFromTop = 425.0f;
  // Units per second.
  float scrollSpeed = 1500.0f;
  Engine::Tweening::Ease scrollCurve = Engine::Tweening::Ease::InOutBack;
  float startScrollPosition = 0.0f;
  Engine::Tweening::Tween scrollTween;
  Engine::Tweening::Tween shakeTween;
  std::map<int, Engine::Ptr<BattlePass_ItemsBar>> itemsBarsDictionary;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;

  void Init(const std::map<int, Engine::Ptr<BattlePass_ItemsBar>>& bars);
  // The list's top.
  void ResetScrollPosition();
  void ScrollToCurrentLevel();
  void ScrollToLevel(int level);
  void ScrollImmediately(int level);
  void AnimatedScroll(float targetHeight, std::function<void()> onEnd);
  float GetMaxScrollPosition() const;
  // Where the list stops for a level's row, before any cap.
  float TargetOf(int level) const;

 protected:
  void OnDisable() override;

 private:
  Engine::UI::RectTransform* Content() const;
};

// The bar beside the rows: it reaches the current level's row and grows with its points.
class BattlePass_VerticalProgressBar : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::UI::CustomSlider> customSlider;
  Engine::Ptr<Engine::UI::RectTransform> scrollContent;
  // A row's rectangle, for the row height.
  Engine::Ptr<Engine::UI::RectTransform> itemsBarRect;
  // Kept for the template; the bar does not read it.
  float minFillValueOnLevel = 0.25f;
  float maxFillValueOnLevel = 0.85f;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;

  void UpdateValue();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// The overlay over the rows of the levels not reached yet.
class BattlePass_VerticalBarsLocker : public Engine::Behaviour {
 public:
  Engine::Ptr<::Core::UI::CustomSlider> customSlider;
  Engine::Ptr<Engine::UI::RectTransform> scrollContent;
  Engine::Ptr<Engine::UI::RectTransform> itemsBarRect;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;

  void UpdateValue();
  void SetSliderValue(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// Objects shown or hidden by whether each paid track was bought.
class BattlePass_OffersRelativeObjects : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  struct RelativeObjects {
    ::Core::BattlePass::BattlePassType passType = ::Core::BattlePass::BattlePassType::None;
    std::vector<Engine::Ptr<Engine::GameObject>> showOnPurchased;
    std::vector<Engine::Ptr<Engine::GameObject>> hideOnPurchased;
  };

  std::vector<RelativeObjects> relativeObjects;
  std::map<::Core::BattlePass::BattlePassType, RelativeObjects*> relativeObjectsMap;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;

  ~BattlePass_OffersRelativeObjects() override;
  void ManualAwake() override;
  // Nothing while no season runs.
  void Init(bool isPassAvailable);
  void SetupForPurchasedOffer(::Core::BattlePass::BattlePassType type);
  void SetupForNotPurchasedOffer(::Core::BattlePass::BattlePassType type);

 private:
  bool awake_ = false;
};

// Opens the offer of a paid track.
class BattlePass_OfferButton : public Engine::Behaviour {
 public:
  ::Core::BattlePass::BattlePassType type = ::Core::BattlePass::BattlePassType::Elite;
  Engine::Ptr<Engine::UI::Button> button;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Button_OnClick();
};

class BattlePass_UI : public BattlePassWindowBase {
 public:
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Ptr<Engine::UI::VerticalLayoutGroup> verticalLayoutGroup;
  Engine::Ptr<Engine::UI::ContentSizeFitter> contentSizeFitter;
  Engine::Ptr<BattlePass_AutoScroll> autoScroll;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  std::vector<Engine::Ptr<::Core::UI::CurrencyUI>> currencyUIs;
  Engine::Template itemsBarPrefab;
  // The template's rows (collected from the children when left empty), then the spawned ones.
  std::vector<Engine::Ptr<BattlePass_ItemsBar>> itemsBars;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Rect viewPortRect;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> battlePassService;
  Engine::Ptr<::Core::UI::BattlePass::BattlePass_OffersRelativeObjects> battlePass_OffersRelativeObjects;
  std::map<int, Engine::Ptr<BattlePass_ItemsBar>> itemsBarsDictionary;

  ~BattlePass_UI() override;
  void ManualAwake() override;
  void Init();
  void Show();
  // The season's first presentation: from the last level to the current one.
  void FirstShow();
  void Hide() { FadeOut(nullptr); }
  void Interrupted() { FadeOut(nullptr); }
  ::Core::UI::BattlePass::BattlePass_OffersRelativeObjects* BattlePass_OffersRelativeObjects();
  void EnableContentRebuild();
  void DisableContentRebuild();
  // Each row active only while one of its nine points lies in the viewport.
  void CullRows();

 protected:
  void OnDestroy() override;

 private:
  void SpawnRows();
  void RebuildLayout();
  void ItemsBar_OnGetButtonPressed(int level, ::Core::ConsumableItems::ConsumableItem* item,
                                   const ::Core::BattlePass::BattlePass_ItemData& data,
                                   const BattlePass_ItemUI::ResultCallback& onResult);
  void Service_OnLevelChanged(int level);
  Engine::UI::RectTransform* Viewport() const;
  Engine::SubscriptionId scrollSubscription_ = 0;
  bool awake_ = false;
};

}  // namespace Core::UI::BattlePass
