/*
 * Builds the daily pass entirely in code: its data, its reward items and its five views. One table
 * of levels feeds the rewards and the pass, and the pass is handed to the controller that goes out
 * as a service. The views are builder functions given to named templates; each receives a bare
 * root, creates the children and stores them in the public fields of the game components it adds.
 * Assets are requested from ContentAssets by string id, so the pass and the reward list refer to
 * the same items through the same ids.
 */
#include "content/DailyPass.h"
#include "content/ItemCards.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "content/ContentAssets.h"
#include "content/StepCards.h"
#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/GemCurrencyConsumableItem.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassIntroductionUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPartAnimation.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableScaleAnim.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Content {

namespace {

using Core::DailyPass::DailyPassData;
using Engine::Ptr;
using Infrastructure::Currencies::CurrencyType;
namespace DPUI = Core::UI::DailyPass;

// Each level's target as a share of the next area's price, and its gems; the last is the big one.
struct LevelRow {
  float multiplier;
  uint64_t gems;
};
// Row order is level order: row 0 becomes the first level and the reward id ending in 1. The loops
// below take their count from this table, and the final reward's text reads its last row, so a row
// added at the end also changes that text. Together the rows pay 5 + 10 + 15 + 25 + 50 = 105 gems.
constexpr LevelRow kLevels[] = {{0.25f, 5}, {0.5f, 10}, {0.75f, 15}, {1.0f, 25}, {1.5f, 50}};

// Turns a row into its gem item. The id counts from one: index 0 gives "daily_pass_gems_1" with 5
// gems, index 4 gives "daily_pass_gems_5" with 50. The index must be below the size of kLevels.
// The fill callback captures the id and index by reference, so it may run only inside this Get
// call. Callers keep the address of the result.
Core::ConsumableItems::ConsumableItem& LevelReward(size_t index) {
  const std::string id = "daily_pass_gems_" + std::to_string(index + 1);
  return ContentAssets::Current().Get<Core::ConsumableItems::GemCurrencyConsumableItem>(id, [&](auto& item) {
    item.uniqueID = id;
    item.currency = {CurrencyType::Gem, kLevels[index].gems};
    item.descriptionFormat = "{0}";
    item.iconTemplate = CurrencyItemCardTemplate();
  });
}

// Keeps one sprite per name for the life of the program, so repeated requests share a single
// object. The local is a reference into the map: a new name first inserts a null entry, and the
// assignment below fills that very entry. If creation gave null, the next call with that name
// would try again.
std::shared_ptr<const Engine::Rendering::Sprite> PassSprite(const char* name) {
  static std::unordered_map<std::string, std::shared_ptr<const Engine::Rendering::Sprite>> sprites;
  auto& sprite = sprites[name];
  if (!sprite) sprite = Engine::Rendering::Sprite::Create(name, Engine::Rect(0.0f, 0.0f, 256.0f, 256.0f));
  return sprite;
}

// The burst a level's reward leaves when its presentation is closed.
Engine::Template CollectedSparkle() {
  return Engine::UI::UITemplate("DailyPass_CollectedSparkle",
                                [](Engine::GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
}

// Works as the fill callback of Pass(). The text fields are assigned but the levels are appended,
// so running it twice on the same object would leave ten levels instead of five.
void FillPass(DailyPassData& pass) {
  pass.uniqueID = "daily_pass_gems";
  pass.dailyPassName = "Daily Pass";
  pass.finalRewardName = "GEMS PACK!";
  // Taken from the last row, so the promise in the introduction follows the table: 50 gems gives
  // "50 GEMS!".
  pass.finalRewardIntroInfo = std::to_string(kLevels[std::size(kLevels) - 1].gems) + " GEMS!";
  pass.introBackSprite = PassSprite("DailyPass_IntroBack");
  pass.firstTutorialData = StepCards("DailyPassSteps", {"Earn money to fill each level", "Every level pays its gems at once",
                                                        "Finish them all before the time runs out"});
  for (size_t i = 0; i < std::size(kLevels); ++i) {
    Core::DailyPass::DailyPassPart part;
    part.targetMoneyMultiplier = kLevels[i].multiplier;
    part.valueText = std::to_string(kLevels[i].gems);
    part.nameText = std::to_string(kLevels[i].gems) + " gems";
    // Points at the item itself, the same one DailyPassRewardItems lists under this id. Changing
    // how ids are made in only one of the two places would separate the pass from the store.
    part.reward = Ptr<Core::ConsumableItems::ConsumableItem>(&LevelReward(i));
    part.collectedParticle = CollectedSparkle();
    pass.passLevels.push_back(std::move(part));
  }
}

DailyPassData& Pass() { return ContentAssets::Current().Get<DailyPassData>("DailyPass_Gems", FillPass); }

// ---- the daily pass's views ----

using Engine::GameObject;
using Engine::UI::RectOf;
using Engine::UI::RectTransform;

Ptr<RectTransform> Rect(GameObject& object) { return Ptr<RectTransform>(RectOf(object)); }

// A child placed by anchors: at `anchor` of its parent, `size` big, `position` away.
Ptr<GameObject> Placed(const char* name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 size,
                       Engine::Vector2 position = {0.0f, 0.0f}) {
  // Both anchors are the same point, so the size is absolute: a wider parent moves the child but
  // doesn't stretch it. Several callers pass a zero size on purpose, to get a bare point that
  // marks a position or takes children.
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetPlacement(anchor, anchor, position, size);
  return go;
}

// A child spread over its parent, kept out of its parent's layout.
Ptr<GameObject> Spread(const char* name, Engine::Transform* parent) {
  // Anchors at opposite corners with zero offsets make the child follow its parent's size.
  // Ignoring the layout matters under a layout group: without it the ladder's column would give
  // the backgrounds' layer and the level line slots of their own among the cards.
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  go->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
  return go;
}

// A block of the given height in its panel's column.
Ptr<GameObject> Row(const char* name, Engine::Transform* parent, float height) {
  // The size is given twice: as the rectangle's own size and as the preferred size that a layout
  // group reads when it arranges the column.
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta({960.0f, height});
  auto size = go->AddComponent<Engine::UI::LayoutElement>();
  size->SetPreferredWidth(960.0f);
  size->SetPreferredHeight(height);
  return go;
}

Ptr<Engine::UI::Image> Picture(const char* name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 size,
                               Engine::Vector2 position = {0.0f, 0.0f}) {
  return Placed(name, parent, anchor, size, position)->AddComponent<Engine::UI::Image>();
}

// The timer component sits on the same object as the text it writes to. Callers get the timer, not
// the text, because that is what the views store.
Ptr<Core::Helpers::TimerUI> TimeLeft(const char* name, Engine::Transform* parent) {
  auto text = DataText(name, parent);
  auto timer = text->gameObject()->AddComponent<Core::Helpers::TimerUI>();
  timer->timerText = text;
  return timer;
}

// A window's content: a transparent group over the window, switched off between presentations,
// with its column over the safe area.
Ptr<Engine::UI::CanvasGroup> WindowGroup(GameObject& root, Ptr<GameObject>& panel) {
  // Gives back two things: the group that the window or its animation shows and hides, and through
  // `panel` the column for the builder to fill. Only the content is switched off; the root, which
  // carries the window component, stays as it was. Since the content is both inactive and at zero
  // alpha, showing it takes two steps: activating it and raising the alpha.
  Ptr<GameObject> content;
  panel = WindowContent(root, content);
  auto group = content->AddComponent<Engine::UI::CanvasGroup>();
  group->SetAlpha(0.0f);
  content->SetActive(false);
  return group;
}

// A move-in of a card part, played by the card when culling switches it on.
Ptr<OnEnableMoveAnim> MoveIn(GameObject& card, Engine::Transform* target, float offsetY) {
  // The component goes on the card and only its target is a child, so one card carries several of
  // these side by side. With manualInit set, the card's own animation component has to start them
  // from the lists it is given.
  auto move = card.AddComponent<OnEnableMoveAnim>();
  move->targetTransform = Ptr<Engine::Transform>(target);
  move->offset = {0.0f, offsetY, 0.0f};
  move->duration = 0.3f;
  move->randomDelay = {0.0f, 0.1f};
  move->ease = Engine::Tweening::Ease::OutQuad;
  move->manualInit = true;
  return move;
}

// A bar filling from left to right over its own background.
Ptr<Core::UI::CustomSlider> SidewaysBar(GameObject& bar) {
  // The bar's own rectangle is the full length, and the spread child is the part that gets filled.
  // Callers add their value text to the bar after this call, which makes it a later sibling and so
  // draws it over the fill.
  bar.AddComponent<Engine::UI::Image>();
  auto slider = bar.AddComponent<Core::UI::CustomSlider>();
  slider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  slider->fillBG = Rect(bar);
  auto fill = Spread("Fill", bar.transform());
  fill->AddComponent<Engine::UI::Image>();
  slider->fill = Rect(*fill);
  return slider;
}

// A HUD element of the given size that grows into its panel; its content group, the part that
// shows and hides, takes the taps.
template <class View>
View& HudElement(GameObject& root, Engine::Vector2 size, Ptr<Engine::UI::Button> View::*tap) {
  // The size and layout element belong to the root while everything visible goes under the content
  // group, so hiding the content leaves the element's slot in the panel in place. The tap argument
  // is a pointer to member because the two views name their button field differently.
  RectOf(root)->SetSizeDelta(size);
  auto layout = root.AddComponent<Engine::UI::LayoutElement>();
  layout->SetPreferredWidth(size.x);
  layout->SetPreferredHeight(size.y);
  root.AddComponent<Core::UI::OnScreenUIPart>();
  auto view = root.AddComponent<View>();
  auto content = Spread("Content", root.transform());
  view->content = content->AddComponent<Engine::UI::CanvasGroup>();
  // The image gives the button a surface over the whole element, so taps between the smaller
  // pictures also count.
  content->AddComponent<Engine::UI::Image>();
  (*view).*tap = content->AddComponent<Engine::UI::Button>();
  return *view;
}

constexpr float kCardHeight = 240.0f;

// A level card: the reward on one side, the level and its markers on the other; both shades of
// background, which the window moves to its shared layer; the last level's banner.
void BuildLevelCard(GameObject& root) {
  RectOf(root)->SetSizeDelta({900.0f, kCardHeight});
  auto size = root.AddComponent<Engine::UI::LayoutElement>();
  // The ladder's layout reads this preferred height, and the rectangle above uses the same
  // constant, so the two can't drift apart.
  size->SetPreferredHeight(kCardHeight);
  auto card = root.AddComponent<DPUI::DailyPassRewardPart>();
  auto* self = root.transform();
  card->content = Rect(*Spread("Content", self));
  card->backgroundPanel = Rect(*Spread("Backgrounds", self));
  for (auto [name, type] : {std::pair{"Background_Normal", DPUI::BGType::Normal}, std::pair{"Background_Dark", DPUI::BGType::Dark}}) {
    // The shades hang under their own panel and not under the card's content, which lets them be
    // moved to another parent without taking the texts and icons along.
    auto bg = Spread(name, card->backgroundPanel.get());
    bg->AddComponent<Engine::UI::Image>();
    card->backgrounds.push_back({type, Rect(*bg)});
  }
  card->centerTransform = Rect(*Placed("Center", self, {0.5f, 0.5f}, {0.0f, 0.0f}));

  auto cardPanel = Placed("CardPanel", self, {0.0f, 0.5f}, {320.0f, 0.0f});
  RectOf(*cardPanel)->SetAnchorMax({0.0f, 1.0f});
  card->cardPanel = Rect(*cardPanel);
  auto* cardSide = cardPanel->transform();
  using Card = DPUI::CardType;
  // Sibling order is drawing order: the plain frame comes first and lies under the collected,
  // current and locked ones. Each is stored with its card type so that the card can pick by state.
  for (auto [name, type] : {std::pair{"Frame", Card::None}, std::pair{"Frame_Collected", Card::Collected},
                            std::pair{"Frame_Current", Card::CurrentLevel}, std::pair{"Frame_Locked", Card::Locked}}) {
    auto frame = Spread(name, cardSide);
    auto image = frame->AddComponent<Engine::UI::Image>();
    card->cardBGData.push_back({type, Rect(*frame)});
    // Only the plain frame changes its sprite for the last level and can turn grey; the state
    // frames keep their look.
    if (type == Card::None) {
      card->maxLevelChangeSprite.push_back({image, PassSprite("DailyPass_CardFrame"), PassSprite("DailyPass_CardFrame_Max")});
      card->cardGrayscaleParts.push_back(frame->AddComponent<Engine::UI::UIGrayscale>());
    }
  }
  card->rewardIconParent = Rect(*Placed("RewardIcon", cardSide, {0.5f, 0.6f}, {160.0f, 160.0f}));
  card->rewardItemInfoText = DataText("RewardInfo", cardSide);
  RectOf(*card->rewardItemInfoText->gameObject())->SetPlacement({0.5f, 0.15f}, {0.5f, 0.15f}, {0.0f, 0.0f}, {280.0f, 48.0f});
  card->rewardItemInfoLayout = card->rewardItemInfoText->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  card->currencyRewardIcon = Picture("CurrencyIcon", cardSide, {0.15f, 0.15f}, {40.0f, 40.0f});
  card->timerRewardIcon = Picture("TimerIcon", cardSide, {0.15f, 0.15f}, {40.0f, 40.0f});
  card->timeRewardIcon = Picture("TimeIcon", cardSide, {0.85f, 0.15f}, {40.0f, 40.0f});
  // The currency and timer icons share one spot, so showing both would overlap them. Both are
  // recoloured with the reward; the time icon on the other side is not in this list.
  card->rewardChangeColorImage = {card->currencyRewardIcon, card->timerRewardIcon};

  auto infoPanel = Placed("InfoPanel", self, {1.0f, 0.5f}, {560.0f, 0.0f});
  RectOf(*infoPanel)->SetAnchorMin({1.0f, 0.0f});
  card->infoPanel = Rect(*infoPanel);
  auto* infoSide = infoPanel->transform();
  LocalizedLabel("LevelCaption", infoSide, "daily_pass_level", "Level");
  card->levelTexts = {DataText("LevelNumber", infoSide)};
  card->rewardValueText = DataText("RewardValue", infoSide);
  card->rewardNameText = DataText("RewardName", infoSide);
  card->rewardChangeColorText = {card->rewardValueText, card->rewardNameText};
  using Marker = DPUI::CardLevelMarkersType;
  // The four markers stand at the same place on the info panel and differ only by the type stored
  // with them. The type decides which one fits the card's level, so showing two at once would
  // stack them.
  for (auto [name, type] : {std::pair{"Marker_Done", Marker::PrevLevel}, std::pair{"Marker_Current", Marker::CurrentLevel},
                            std::pair{"Marker_Next", Marker::NextLevel}, std::pair{"Marker_Max", Marker::MaxLevel}}) {
    auto marker = Picture(name, infoSide, {0.0f, 0.5f}, {80.0f, 80.0f}, {40.0f, 0.0f});
    DPUI::CardLevelMarkersData entry{type, {}, {Ptr<RectTransform>(RectOf(*marker->gameObject()))}};
    // The current level's pointer and its glow turn with the card's side.
    if (type == Marker::CurrentLevel)
      entry.notMiroredPart.push_back(Rect(*Picture("Marker_CurrentGlow", infoSide, {0.0f, 0.5f}, {120.0f, 120.0f}, {40.0f, 0.0f})->gameObject()));
    card->cardLevelMarkerData.push_back(std::move(entry));
  }
  // The marks use the same card types as the frames but exist only for collected and locked cards.
  // They share a corner, as a card is in one state at a time, and come after the frames so that
  // they are drawn on top.
  auto collected = Picture("CollectedMark", cardSide, {0.85f, 0.85f}, {64.0f, 64.0f});
  card->cardFGData.push_back({Card::Collected, {Rect(*collected->gameObject())}});
  auto lock = Picture("LockMark", cardSide, {0.85f, 0.85f}, {64.0f, 64.0f});
  card->cardFGData.push_back({Card::Locked, {Rect(*lock->gameObject())}});

  card->currentLevelOutline = Rect(*Spread("CurrentOutline", self));
  card->currentLevelOutline->gameObject()->AddComponent<Engine::UI::Image>();
  // Lifted by 40, half of its height of 80, so with a centred pivot the banner stands wholly above
  // the card, from its top edge upwards.
  auto banner = Placed("MaxLevelBanner", self, {0.5f, 1.0f}, {600.0f, 80.0f}, {0.0f, 40.0f});
  banner->AddComponent<Engine::UI::Image>();
  LocalizedLabel("Label", banner->transform(), "daily_pass_final_level", "Final level");
  card->maxLevelPanel = Rect(*banner);
  card->maxLevelCheckPoint = Rect(*Placed("MaxLevelCheckPoint", banner->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}));

  auto animation = root.AddComponent<DPUI::DailyPassRewardPartAnimation>();
  // Both lists move the same two targets and differ only in the sign of the offset, one for each
  // scrolling direction. That puts four move components on each card, two of them for each target.
  animation->upMoveAnimation = {MoveIn(root, card->rewardIconParent.get(), -40.0f), MoveIn(root, infoSide, -40.0f)};
  animation->downMoveAnimation = {MoveIn(root, card->rewardIconParent.get(), 40.0f), MoveIn(root, infoSide, 40.0f)};
}

// The ladder window: title and time left, the scroll view of level cards along the level line,
// the current level's money, the final reward and the close button.
void BuildMainWindow(GameObject& root) {
  auto window = root.AddComponent<DPUI::DailyPass_MainUI>();
  auto animation = root.AddComponent<DPUI::DailyPassUIAnimation>();
  Ptr<GameObject> panel;
  window->content = WindowGroup(root, panel);
  auto* column = panel->transform();
  window->passNameText = DataText("PassName", column);
  window->timerUI = TimeLeft("TimeLeft", column);

  auto scroll = Row("Scroll", column, 1200.0f);
  window->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  window->scrollRect->horizontal = false;
  window->scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
  auto viewport = Spread("Viewport", scroll->transform());
  window->scrollRect->viewport = Rect(*viewport);
  auto ladder = Engine::UI::CreateUIObject("Ladder", viewport->transform());
  // Hung from the viewport's top edge with the full width and no height of its own. The pivot at
  // the top makes the ladder extend downwards when the size fitter sets its height.
  RectOf(*ladder)->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  RectOf(*ladder)->SetPivot({0.5f, 1.0f});
  window->scrollRect->content = Rect(*ladder);
  auto layout = ladder->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The first level at the bottom, the last at the top.
  layout->SetReverseArrangement(true);
  layout->SetSpacing(40.0f);
  layout->SetPadding({40, 40, 120, 40});
  layout->SetChildForceExpandHeight(false);
  window->cardLayoutGroup = layout;
  window->cardLayoutSizeFitter = ladder->AddComponent<Engine::UI::ContentSizeFitter>();
  // The fitter gives the ladder its scrolling length. Five cards of 240, the foot of 40 and five
  // gaps of 40 make 1440 before the padding, more than the scroll row's 1200, so there is
  // something to scroll.
  window->cardLayoutSizeFitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  window->dailyPassRewardPartParrent = Rect(*ladder);
  // Three children before the cards: the backgrounds' layer, the level line and a foot.
  window->cardBGParrent = Rect(*Spread("CardBackgrounds", ladder->transform()));
  auto line = Spread("LevelLine", ladder->transform());
  // Replaces the full spread with a strip 24 wide that runs the whole height of the ladder through
  // its middle. It stays out of the layout, so it grows with the cards without taking a place
  // among them.
  RectOf(*line)->SetPlacement({0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {24.0f, 0.0f});
  line->AddComponent<Engine::UI::Image>();
  window->levelLineParrent = Rect(*line);
  window->fillSlider = line->AddComponent<Core::UI::CustomSlider>();
  window->fillSlider->fillBG = Rect(*line);
  auto fill = Spread("Fill", line->transform());
  // With the pivot at the bottom, a change of height makes the fill grow upwards, from the first
  // level towards the last. No direction is set on this slider, so CustomSlider's default applies,
  // unlike in SidewaysBar.
  RectOf(*fill)->SetPivot({0.5f, 0.0f});
  fill->AddComponent<Engine::UI::Image>();
  window->fillSlider->fill = Rect(*fill);
  Row("Foot", ladder->transform(), 40.0f);
  window->startSiblingIndex = 3;
  window->dailyPassRewardPartPrefab = Engine::UI::UITemplate("DailyPassRewardPart", BuildLevelCard);
  // As big as the last card's own banner, 600 by 80, but a child of the scroll row and not of the
  // ladder, so it holds still at the top while the cards move. Coming after the viewport, it is
  // drawn over them.
  window->cardMaxLevelParent = Rect(*Placed("PinnedBanner", scroll->transform(), {0.5f, 1.0f}, {600.0f, 80.0f}, {0.0f, -40.0f}));

  window->collectedMoneyText = DataText("CollectedMoney", column);
  auto finalReward = Row("FinalReward", column, 200.0f);
  auto* finalSide = finalReward->transform();
  LocalizedLabel("Caption", finalSide, "daily_pass_final_reward", "Final reward");
  window->finalRewardParent = Rect(*Placed("FinalRewardIcon", finalSide, {0.2f, 0.5f}, {160.0f, 160.0f}));
  window->finalRewardInfoText = DataText("FinalRewardInfo", finalSide);
  window->finalRewardNameText = DataText("FinalRewardName", finalSide);
  window->finalRewardCurrencyIcon = Picture("FinalRewardCurrency", finalSide, {0.5f, 0.3f}, {40.0f, 40.0f});
  window->finalRewardTimerIcon = Picture("FinalRewardTimer", finalSide, {0.5f, 0.3f}, {40.0f, 40.0f});
  window->hideButton = WindowButton("Close", column);
  LocalizedLabel("Label", window->hideButton->transform(), "daily_pass_close", "Close");

  // The animation shares the window's own parts. These lines have to stay at the end, since they
  // copy pointers that the code above fills; earlier they would copy empty ones.
  animation->content = window->content;
  animation->scrollRect = window->scrollRect;
  animation->hideButton = window->hideButton;
  animation->fillLineSlider = window->fillSlider;
  window->uIAnimation = animation;
}

// The introduction: the pass's name and picture with its final reward, the time left, what the
// current level asks and the next reward with the level's bar; play and close both open the pass.
void BuildIntroduction(GameObject& root) {
  auto window = root.AddComponent<DPUI::DailyPass_IntroductionUI>();
  auto animation = root.AddComponent<DPUI::DailyPassIntroductionUIAnimation>();
  Ptr<GameObject> panel;
  // Here the animation holds the content group and the window only reaches it through the
  // animation, while the other two windows keep the group themselves.
  animation->content = WindowGroup(root, panel);
  window->animation = animation;
  auto* column = panel->transform();
  window->hideButton = WindowButton("Hide", column);
  LocalizedLabel("Label", window->hideButton->transform(), "daily_pass_close", "Close");
  window->passName = DataText("PassName", column);
  auto picture = Row("FinalReward", column, 400.0f);
  window->finalRewardBG = picture->AddComponent<Engine::UI::Image>();
  window->finalRewardParent = Rect(*Placed("FinalRewardIcon", picture->transform(), {0.5f, 0.6f}, {200.0f, 200.0f}));
  window->finalRewardInfoText = DataText("FinalRewardInfo", picture->transform());
  window->timerUI = TimeLeft("TimeLeft", column);
  window->targetInfoTextFirstPart = DataText("TargetFirst", column);
  window->targetInfoTextSecondPart = DataText("TargetSecond", column);
  auto next = Row("NextReward", column, 200.0f);
  LocalizedLabel("Caption", next->transform(), "daily_pass_next_reward", "Next reward");
  window->nextRewardParent = Rect(*Placed("NextRewardIcon", next->transform(), {0.2f, 0.5f}, {160.0f, 160.0f}));
  window->nextRewardInfoText = DataText("NextRewardInfo", next->transform());
  window->nextRewardInfoLayout = window->nextRewardInfoText->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  window->nextRewardInfoFitter = window->nextRewardInfoText->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
  window->currencyIcon = Picture("CurrencyIcon", next->transform(), {0.6f, 0.5f}, {40.0f, 40.0f});
  window->timerIcon = Picture("TimerIcon", next->transform(), {0.6f, 0.5f}, {40.0f, 40.0f});
  auto bar = Row("Progress", column, 48.0f);
  window->progressSlider = SidewaysBar(*bar);
  window->collectedValueText = DataText("CollectedValue", bar->transform());
  window->playButton = WindowButton("Play", column);
  LocalizedLabel("Label", window->playButton->transform(), "daily_pass_play", "Play");
}

// The rewards just granted: the card flies from the bottom of the stage to its middle, then the
// rays, the texts and the close button of the reward's panel.
void BuildRewardWindow(GameObject& root) {
  auto window = root.AddComponent<DPUI::DailyPass_RewardUI>();
  Ptr<GameObject> panel;
  window->canvasGroup = WindowGroup(root, panel);
  window->passNameText = DataText("PassName", panel->transform());
  // The flight needs free placement: nothing lays the stage's children out.
  auto stage = Row("Stage", panel->transform(), 1400.0f);
  auto* place = stage->transform();
  auto rays = Picture("Rays", place, {0.5f, 0.6f}, {700.0f, 700.0f});
  window->rays = rays->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
  // The flight's points are fractions of the stage. At 960 by 1400 it starts at (480, 0), bends
  // through (336, 490) and ends at (480, 840), counted from the lower left corner. The rays, the
  // reward icon, the sparkle and the collected burst's parent all use the end point (0.5, 0.6), so
  // moving one means moving them all.
  window->rewardIconFirstShowPosition = Rect(*Placed("FlightStart", place, {0.5f, 0.0f}, {0.0f, 0.0f}));
  window->rewardIconFirstShowMovePath = {Rect(*Placed("FlightBend", place, {0.35f, 0.35f}, {0.0f, 0.0f})),
                                         Rect(*Placed("FlightEnd", place, {0.5f, 0.6f}, {0.0f, 0.0f}))};
  window->rewardIconParent = Rect(*Placed("RewardIcon", place, {0.5f, 0.6f}, {260.0f, 260.0f}));
  window->rewardIconParentScaleAnimation =
      window->rewardIconParent->gameObject()->AddComponent<Helpers::OnEnableAnimations::OnEnableScaleAnim>();
  auto main = Spread("MainReward", place);
  // A group of its own lets the texts and the close button fade in after the flight, apart from
  // the icon and the rays, which are not its children.
  window->mainRewardCanvasGroup = main->AddComponent<Engine::UI::CanvasGroup>();
  auto info = Placed("RewardInfo", main->transform(), {0.5f, 0.35f}, {800.0f, 200.0f});
  window->rewardInfoParent = Rect(*info);
  window->rewardValueText = DataText("RewardValue", info->transform());
  window->rewardNameText = DataText("RewardName", info->transform());
  window->infoText = DataText("Info", info->transform());
  window->currencyIcon = Picture("CurrencyIcon", info->transform(), {0.2f, 0.5f}, {48.0f, 48.0f});
  window->timerIcon = Picture("TimerIcon", info->transform(), {0.2f, 0.5f}, {48.0f, 48.0f});
  window->closeButton = WindowButton("Close", main->transform());
  // Nothing lays out the children here, so the button needs an explicit place and size: centred,
  // at 0.12 of the height, which is 168 on a stage of 1400.
  RectOf(*window->closeButton->gameObject())->SetPlacement({0.5f, 0.12f}, {0.5f, 0.12f}, {0.0f, 0.0f}, {320.0f, 120.0f});
  LocalizedLabel("Label", window->closeButton->transform(), "daily_pass_claim", "Claim");
  auto sparkle = Placed("ShowSparkle", place, {0.5f, 0.6f}, {0.0f, 0.0f});
  window->showRewardParticles = {sparkle->AddComponent<Engine::ParticleSystem>()};
  window->collectedParticleParent = Rect(*Placed("Collected", place, {0.5f, 0.6f}, {0.0f, 0.0f}));
}

// The HUD button (bottom right): a ring that fills with the level's progress, its arrow and the
// level's number.
void BuildHudButton(GameObject& root) {
  auto& button = HudElement<DPUI::DailyPass_OnScreenButtonUI>(root, {180.0f, 180.0f}, &DPUI::DailyPass_OnScreenButtonUI::openUIButton);
  auto* place = button.content->transform();
  button.fillBG = Picture("Fill", place, {0.5f, 0.5f}, {160.0f, 160.0f});
  // A filled image draws only a fraction of itself, so progress can show without resizing the
  // picture.
  button.fillBG->SetType(Engine::UI::Image::Type::Filled);
  button.arrow = Rect(*Picture("Arrow", place, {0.5f, 0.5f}, {24.0f, 90.0f})->gameObject());
  button.currentLevelText = DataText("Level", place);
}

// The HUD panel (top centre): the level's money over its bar, the next reward and the time left.
void BuildProgressPanel(GameObject& root) {
  auto& view = HudElement<DPUI::DailyPass_OnScreenProgressUI>(root, {460.0f, 170.0f}, &DPUI::DailyPass_OnScreenProgressUI::openMainUIButton);
  auto* place = view.content->transform();
  // Placed to clear the reward icon: on a panel 460 wide and with centred pivots, the bar runs
  // from 34 to 334 and the icon from 336 to 446. Widening either one makes them overlap.
  auto bar = Placed("Bar", place, {0.4f, 0.55f}, {300.0f, 36.0f});
  view.progressSlider = SidewaysBar(*bar);
  view.collectedValueText = DataText("CollectedValue", bar->transform());
  view.collectedValueTextFormat = "{0}/{1}";
  view.nextRewardParent = Rect(*Placed("NextRewardIcon", place, {0.85f, 0.55f}, {110.0f, 110.0f}));
  view.nextRewardInfoText = DataText("NextRewardInfo", place);
  view.currencyIcon = Picture("CurrencyIcon", place, {0.85f, 0.15f}, {32.0f, 32.0f});
  view.timerIcon = Picture("TimerIcon", place, {0.85f, 0.15f}, {32.0f, 32.0f});
  view.timerUI = TimeLeft("TimeLeft", place);
}

// Hands over templates made from the builder functions, not finished objects. The level card's
// template is missing here because BuildMainWindow sets it on the window itself.
void FillProvider(Core::UI::Providers::DailyPassUIProvider& provider) {
  provider.dailyPass_MainUIPrefab = Engine::UI::UITemplate("DailyPass_MainUI", BuildMainWindow);
  provider.dailyPass_IntroductionUIPrefab = Engine::UI::UITemplate("DailyPass_IntroductionUI", BuildIntroduction);
  provider.dailyPass_RewardUIPrefab = Engine::UI::UITemplate("DailyPass_RewardUI", BuildRewardWindow);
  provider.dailyPass_OnScreenButtonUIPrefab = Engine::UI::UITemplate("DailyPassButtonUI", BuildHudButton);
  provider.dailyPass_OnScreenProgressUIUIPrefab = Engine::UI::UITemplate("DailyPass_OnScreenProgressUI", BuildProgressPanel);
}

void FillController(Core::DailyPass::DailyPassController& controller) {
  // Asking for the pass here also brings in its levels and their reward items. The list is
  // assigned, not appended to, so it holds exactly this one pass.
  controller.possibleDailyPassDatas = {Ptr<DailyPassData>(&Pass())};
}

}  // namespace

Ptr<Infrastructure::Services::IService> DailyPassService() {
  return Ptr<Infrastructure::Services::IService>(
      &ContentAssets::Current().Get<Core::DailyPass::DailyPassController>("DailyPassController", FillController));
}

// The provider is a single asset, wrapped in a list and passed as the base type.
std::vector<Ptr<Engine::DataAsset>> DailyPassUIProviders() {
  return {Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<Core::UI::Providers::DailyPassUIProvider>("DailyPassUIProvider", FillProvider))};
}

// Lists the rewards in level order. The ids match those used by FillPass, so these are the items
// the pass pays out, and it doesn't matter which of the two asks for them first.
std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> DailyPassRewardItems() {
  std::vector<Ptr<Core::ConsumableItems::ConsumableItem>> items;
  for (size_t i = 0; i < std::size(kLevels); ++i) items.emplace_back(&LevelReward(i));
  return items;
}

}  // namespace Content
