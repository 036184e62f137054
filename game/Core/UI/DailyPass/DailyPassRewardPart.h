#pragma once
// One level card of the daily pass ladder: its number, its reward card with value and name, and a
// look chosen by the level's state (collected, current, locked, the last level). Cards alternate
// sides and background shades; the last card's banner is pinned to the window while the card is
// scrolled out of view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::UI::ConsumableItems {
class ConsumableItemUI;
}

namespace Core::UI::DailyPass {

class DailyPassRewardPartAnimation;

enum class BGType : int32_t { Normal = 0, Dark = 1 };
enum class SideType : int32_t { Left = 0, Right = 1 };
// Bit flags.
enum class CardType : int32_t { None = 0, Collected = 1, CurrentLevel = 2, Locked = 4 };
// Bit flags.
enum class CardLevelMarkersType : int32_t { None = 0, PrevLevel = 1, CurrentLevel = 2, NextLevel = 4, MaxLevel = 8 };

constexpr CardType operator|(CardType a, CardType b) {
  return static_cast<CardType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CardLevelMarkersType operator|(CardLevelMarkersType a, CardLevelMarkersType b) {
  return static_cast<CardLevelMarkersType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Every flag of `part` is set in `flags` (no flags at all always are).
template <class Flags>
constexpr bool HasFlags(Flags flags, Flags part) {
  return (static_cast<int32_t>(flags) & static_cast<int32_t>(part)) == static_cast<int32_t>(part);
}

struct BGData {
  BGType bGType = BGType::Normal;
  Engine::Ptr<Engine::UI::RectTransform> background;
};
struct CardBgData {
  CardType bGType = CardType::None;
  Engine::Ptr<Engine::UI::RectTransform> background;
};
struct CardFGData {
  CardType bGType = CardType::None;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> aditionalFGPart;
};
struct CardLevelMarkersData {
  CardLevelMarkersType markerType = CardLevelMarkersType::None;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> notMiroredPart;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> levelsPart;
};
struct MaxLevelChangeSprites {
  Engine::Ptr<Engine::UI::Image> targetImage;
  std::shared_ptr<const Engine::Rendering::Sprite> defaultSprite;
  std::shared_ptr<const Engine::Rendering::Sprite> maxLevelSprite;
};

// What the window hands each card.
struct DailyRewardData {
  int levelIndex = 0;
  std::string nameText;
  std::string valueText;
  BGType bGType = BGType::Normal;
  Engine::Ptr<Engine::UI::RectTransform> newBGParrent;
  SideType sideType = SideType::Left;
  Engine::Ptr<::Core::ConsumableItems::ConsumableItem> consumableItem;
  CardType cardType = CardType::None;
  CardLevelMarkersType cardLevelMarkersType = CardLevelMarkersType::None;
  Engine::Ptr<Engine::UI::RectTransform> maxLevelParrent;

  DailyRewardData() = default;
  DailyRewardData(::Core::ConsumableItems::ConsumableItem* item, int level, std::string name, std::string value, BGType bg,
                  Engine::Ptr<Engine::UI::RectTransform> bgParent, Engine::Ptr<Engine::UI::RectTransform> bannerParent,
                  SideType side, bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);
};

class DailyPassRewardPart : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::RectTransform> content;
  Engine::Ptr<Engine::UI::RectTransform> centerTransform;
  Engine::Ptr<Engine::UI::RectTransform> maxLevelCheckPoint;
  Engine::Ptr<Engine::UI::RectTransform> cardPanel;
  Engine::Ptr<Engine::UI::RectTransform> infoPanel;
  Engine::Ptr<Engine::UI::RectTransform> backgroundPanel;
  std::vector<BGData> backgrounds;
  Engine::Ptr<Engine::UI::RectTransform> rewardIconParent;
  Engine::Ptr<Engine::UI::Text> rewardItemInfoText;
  Engine::Ptr<Engine::UI::LayoutGroup> rewardItemInfoLayout;
  Engine::Ptr<Engine::UI::Text> rewardValueText;
  Engine::Ptr<Engine::UI::Text> rewardNameText;
  Engine::Color rewardDefaultColor = Engine::Color::white();
  Engine::Color rewardLockedColor{0.6f, 0.6f, 0.6f, 1.0f};
  std::vector<Engine::Ptr<Engine::UI::Text>> rewardChangeColorText;
  std::vector<Engine::Ptr<Engine::UI::Image>> rewardChangeColorImage;
  Engine::Ptr<Engine::UI::Image> currencyRewardIcon;
  Engine::Ptr<Engine::UI::Image> timerRewardIcon;
  Engine::Ptr<Engine::UI::Image> timeRewardIcon;
  std::vector<CardBgData> cardBGData;
  std::vector<CardFGData> cardFGData;
  std::vector<Engine::Ptr<Engine::UI::UIEffectBase>> cardGrayscaleParts;
  std::vector<Engine::Ptr<Engine::UI::Text>> levelTexts;
  std::vector<CardLevelMarkersData> cardLevelMarkerData;
  Engine::Ptr<Engine::UI::RectTransform> maxLevelPanel;
  Engine::Ptr<Engine::UI::RectTransform> currentLevelOutline;
  std::vector<MaxLevelChangeSprites> maxLevelChangeSprite;

  Engine::Ptr<Engine::Transform> maxLevelParent;
  Engine::Ptr<Engine::Transform> defaultMaxLevelParent;
  Engine::Ptr<DailyPassRewardPartAnimation> dailyPassRewardPartAnimation;
  Engine::Ptr<Engine::UI::RectTransform> myBG;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Rect viewportRect;
  SideType mySideType = SideType::Left;
  bool isMaxLevel = false;
  Engine::Ptr<::Core::UI::ConsumableItems::ConsumableItemUI> spawnedIcon;

  Engine::UI::RectTransform* RectTransform() const { return myRectTransform.get(); }
  Engine::UI::RectTransform* CenterTransform() const { return centerTransform.get(); }

  static CardType GetCardType(bool isCollected, bool isUnlocked, bool isCurrentLevel);
  static CardLevelMarkersType GetCardLevelMarkers(bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);

  // Builds the card once.
  void Init(const DailyRewardData& data);
  // A new state's look; side, background, texts and reward card stay as built.
  void UpdateState(bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel);

 protected:
  void OnDestroy() override;

 private:
  void ApplyState(CardType cardType, CardLevelMarkersType markers);
  void PlaceSide(SideType side);
  void ScrollRect_OnValueChanged(Engine::Vector2 position);
};

}  // namespace Core::UI::DailyPass
