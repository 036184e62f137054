#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/DailyPass/DailyPassRewardCard.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPartAnimation.h"
#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"
#include "game/Extensions/Extensions.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI::DailyPass {

namespace {

void SetActive(const Engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

}  // namespace

DailyRewardData::DailyRewardData(::Core::ConsumableItems::ConsumableItem* item, int level, std::string name, std::string value,
                                 BGType bg, Engine::Ptr<Engine::UI::RectTransform> bgParent,
                                 Engine::Ptr<Engine::UI::RectTransform> bannerParent, SideType side, bool isCollected,
                                 bool isUnlocked, bool isCurrentLevel, bool isMaxLevel)
    : levelIndex(level),
      nameText(std::move(name)),
      valueText(std::move(value)),
      bGType(bg),
      newBGParrent(std::move(bgParent)),
      sideType(side),
      consumableItem(item),
      cardType(DailyPassRewardPart::GetCardType(isCollected, isUnlocked, isCurrentLevel)),
      cardLevelMarkersType(DailyPassRewardPart::GetCardLevelMarkers(isCollected, isUnlocked, isCurrentLevel, isMaxLevel)),
      maxLevelParrent(std::move(bannerParent)) {}

CardType DailyPassRewardPart::GetCardType(bool isCollected, bool isUnlocked, bool isCurrentLevel) {
  const CardType state = isCollected ? CardType::Collected : isUnlocked ? CardType::None : CardType::Locked;
  return isCurrentLevel ? state | CardType::CurrentLevel : state;
}

// The last level's markers win over the current level's.
CardLevelMarkersType DailyPassRewardPart::GetCardLevelMarkers(bool isCollected, bool isUnlocked, bool isCurrentLevel,
                                                              bool isMaxLevel) {
  if (isMaxLevel) return CardLevelMarkersType::MaxLevel;
  if (isCurrentLevel) return CardLevelMarkersType::CurrentLevel;
  if (isCollected) return CardLevelMarkersType::PrevLevel;
  return isUnlocked ? CardLevelMarkersType::None : CardLevelMarkersType::NextLevel;
}

void DailyPassRewardPart::Init(const DailyRewardData& data) {
  scrollRect = GetComponentInParent<Engine::UI::ScrollRect>(true);
  if (scrollRect && scrollRect->viewRect()) viewportRect = scrollRect->viewRect()->rect();
  dailyPassRewardPartAnimation = GetComponent<DailyPassRewardPartAnimation>();
  myRectTransform = ::Extensions::GetRectTransform(this);

  maxLevelParent = Engine::Ptr<Engine::Transform>(data.maxLevelParrent.get());
  if (maxLevelPanel) defaultMaxLevelParent = Engine::Ptr<Engine::Transform>(maxLevelPanel->parent());
  // The check point stays in the card while the banner moves out of it.
  if (maxLevelCheckPoint && defaultMaxLevelParent) maxLevelCheckPoint->SetParent(defaultMaxLevelParent.get(), true);

  if (scrollRect) scrollRect->onValueChanged.AddListener(this, &DailyPassRewardPart::ScrollRect_OnValueChanged);
  isMaxLevel = HasFlags(data.cardLevelMarkersType, CardLevelMarkersType::MaxLevel);

  mySideType = data.sideType;
  PlaceSide(data.sideType);

  for (const auto& bg : backgrounds) SetActive(bg.background.get(), false);
  for (const auto& bg : backgrounds) {
    if (bg.bGType != data.bGType || !bg.background) continue;
    myBG = bg.background;
    break;
  }
  if (myBG) {
    SetActive(myBG.get(), true);
    if (data.newBGParrent) myBG->SetParent(data.newBGParrent.get(), true);
  } else {
    Engine::Log::Warning("Something went wrong.. the daily pass card has no background of type " +
                             std::to_string(static_cast<int>(data.bGType)) + ".",
                         this);
  }

  const std::string level = std::to_string(data.levelIndex + 1);
  for (const auto& text : levelTexts)
    if (text) text->SetText(level);

  spawnedIcon = SpawnRewardCard(data.consumableItem.get(), rewardIconParent.get(),
                                ConsumableItems::Context(rewardItemInfoText, currencyRewardIcon, timerRewardIcon, {}, {}));
  ApplyState(data.cardType, data.cardLevelMarkersType);
  if (rewardValueText) rewardValueText->SetText(data.valueText);
  if (rewardNameText) rewardNameText->SetText(data.nameText);
  if (dailyPassRewardPartAnimation) dailyPassRewardPartAnimation->Init(this);
}

void DailyPassRewardPart::UpdateState(bool isCollected, bool isUnlocked, bool isCurrentLevel, bool isMaxLevel) {
  ApplyState(GetCardType(isCollected, isUnlocked, isCurrentLevel),
             GetCardLevelMarkers(isCollected, isUnlocked, isCurrentLevel, isMaxLevel));
}

void DailyPassRewardPart::PlaceSide(SideType side) {
  Engine::UI::RectTransform* left = side == SideType::Left ? cardPanel.get() : infoPanel.get();
  Engine::UI::RectTransform* right = side == SideType::Left ? infoPanel.get() : cardPanel.get();
  if (left) {
    left->SetPivot({0.0f, 0.5f});
    left->SetAnchorMin({0.0f, 0.0f});
    left->SetAnchorMax({0.0f, 1.0f});
    left->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (right) {
    right->SetPivot({1.0f, 0.5f});
    right->SetAnchorMin({1.0f, 0.0f});
    right->SetAnchorMax({1.0f, 1.0f});
    right->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void DailyPassRewardPart::ApplyState(CardType cardType, CardLevelMarkersType markers) {
  SetActive(currentLevelOutline.get(), HasFlags(cardType, CardType::CurrentLevel));

  for (const auto& entry : cardBGData) SetActive(entry.background.get(), HasFlags(cardType, entry.bGType));
  // The last level's own look stands in for the current level's background.
  if (HasFlags(cardType, CardType::CurrentLevel) && HasFlags(markers, CardLevelMarkersType::MaxLevel))
    for (const auto& entry : cardBGData)
      if (HasFlags(entry.bGType, CardType::CurrentLevel)) {
        SetActive(entry.background.get(), false);
        break;
      }

  for (const auto& entry : cardFGData)
    for (const auto& part : entry.aditionalFGPart) SetActive(part.get(), HasFlags(cardType, entry.bGType));

  for (const auto& entry : cardLevelMarkerData)
    for (const auto& part : entry.levelsPart) SetActive(part.get(), HasFlags(markers, entry.markerType));
  // The current level's marker points at the card from its side.
  for (const auto& entry : cardLevelMarkerData) {
    if (entry.markerType != CardLevelMarkersType::CurrentLevel) continue;
    const Engine::Vector3 scale = mySideType == SideType::Right ? Engine::Vector3(-1.0f, 1.0f, 1.0f) : Engine::Vector3(1.0f);
    for (const auto* parts : {&entry.levelsPart, &entry.notMiroredPart})
      for (const auto& part : *parts)
        if (part) part->SetLocalScale(scale);
    break;
  }

  const bool locked = HasFlags(cardType, CardType::Locked);
  for (const auto& effect : cardGrayscaleParts)
    if (effect) effect->SetEffectFactor(locked ? 1.0f : 0.0f);
  const Engine::Color color = locked ? rewardLockedColor : rewardDefaultColor;
  for (const auto& text : rewardChangeColorText)
    if (text) text->SetColor(color);
  for (const auto& image : rewardChangeColorImage)
    if (image) image->SetColor(color);
  if (spawnedIcon)
    if (auto grayscale = spawnedIcon->GetComponent<ConsumableItems::ConsumableItemGrayscaleHelper>())
      locked ? grayscale->Enable() : grayscale->Disable();

  const bool maxLevel = HasFlags(markers, CardLevelMarkersType::MaxLevel);
  for (const auto& entry : maxLevelChangeSprite)
    if (entry.targetImage) entry.targetImage->SetSprite(maxLevel ? entry.maxLevelSprite : entry.defaultSprite);
}

void DailyPassRewardPart::ScrollRect_OnValueChanged(Engine::Vector2) {
  if (dailyPassRewardPartAnimation && scrollRect)
    dailyPassRewardPartAnimation->OnMoveScroll(scrollRect->verticalNormalizedPosition());
  if (!isMaxLevel || !maxLevelPanel || !maxLevelCheckPoint || !scrollRect || !scrollRect->viewRect()) return;
  const bool visible = ::Extensions::Contains(viewportRect, *scrollRect->viewRect(), *maxLevelCheckPoint);
  Engine::Transform* parent = visible ? defaultMaxLevelParent.get() : maxLevelParent.get();
  if (parent) ::Extensions::ParentAndReset(maxLevelPanel.get(), parent, true, true, false);
}

void DailyPassRewardPart::OnDestroy() {
  if (scrollRect) scrollRect->onValueChanged.RemoveListener(this, &DailyPassRewardPart::ScrollRect_OnValueChanged);
}

}  // namespace Core::UI::DailyPass
