/*
 * Builds the truck's bonus offers: world pick-ups, offer windows and HUD buttons, the spawners
 * that time them, and the income-multiplier badge. RegisterRvBoosts stores the pick-up builders
 * and the income modifier under names; BuildTruckRvPlacements looks those names up, so
 * registration has to come first. RvBoostUIProviders wraps the window and button builders in
 * templates and hands them out inside provider assets. The income boost meets the badge at one
 * shared place, the income multiplier stat of PlayerStatsOfTheRun: the modifier targets it and the
 * badge displays it.
 */
#include "content/RvBoosts.h"
#include "content/Child.h"

#include <string>

#include "content/ContentAssets.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Helpers/ParticlesAutoDestroy.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "content/Offers.h"
#include "content/Promotions.h"
#include "content/UI.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/RvPlacements/RvMoneyBoostSpawner.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Core/RvPlacements/RvPlacementsController.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/RvPlacements/RvSpeedBoostSpawner.h"
#include "content/Progression.h"
#include "engine/assets/AssetRegistry.h"
#include "game/Core/RvPlacements/RvIdleIncomeSpawner.h"
#include "game/Core/RvPlacements/RvIdleIncomeSpawnerWithRules.h"
#include "game/Core/RvPlacements/RvIncomeBoostSpawner.h"
#include "game/Core/RvPlacements/Rules/UpradableStuffUpgradeRule.h"
#include "game/Core/StatsSystem/Stats/Modifiers/TimeFloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/UI/HUD/IncomeMultiplierTimerPanel.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeButtonUI.h"
#include "game/Core/UI/RvBoosts/RvIdleIncomeUI.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostButton.h"
#include "game/Core/UI/RvBoosts/RvIncomeBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/RvBoosts/RvSpeedBoostUI.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "engine/ui/Layout.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "game/Helpers/Timer/TimerWithUI.h"

namespace Content {

namespace P = Core::UI::Providers;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;

namespace {

// The material is set together with the font because it comes from that font asset. If the font
// doesn't load, the text keeps its own defaults and is still returned, so callers can use the
// result without a check.
Ptr<Engine::UI::Text> Label(const char* name, Engine::Transform* parent) {
  auto text = Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Text>();
  if (auto font = Engine::Assets::Resources::Load<const Engine::UI::FontAsset>("Fonts/Latin")) {
    text->SetFont(font);
    text->SetFontSharedMaterial(font->material);
  }
  return text;
}

// The common body of a pick-up: a trigger zone the hero walks into and the countdown above it.
void BuildPickup(GameObject& root, RvPlacement& placement) {
  // The caller adds the placement component to the root first and passes it in; this fills in the
  // parts both kinds of pick-up share.
  placement.lifeTime = kBoostLifeTime;
  auto zone = Child("Zone", root);
  auto box = zone->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(1.5f, 2.0f, 1.5f));
  // A box 2 high centred at 1 spans heights 0 to 2, so it stands on the ground rather than being
  // half sunk in it.
  box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  // As a trigger the box reports the hero's entry without blocking the way, which
  // InteractWhenTriggered below relies on.
  box->SetIsTrigger(true);
  placement.interactableArea = zone->AddComponent<Core::Interactions::InteractableArea>();
  placement.interactableArea->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
  // Limited to the player, so other characters crossing the zone don't set the pick-up off.
  placement.interactableArea->interactableCharacters = Core::Characters::CharacterType::Player;
  // At 2.5 the countdown sits above the 2-high zone, and above the money amounts that
  // BuildMoneyBoost places at 1.8 and 2.2.
  auto timer = Child("Countdown", root, Vector3(0.0f, 2.5f, 0.0f));
  placement.timerUI = timer->AddComponent<Core::Helpers::TimerWithUI>();
  placement.timerUI->timerText = Label("Time", timer->transform());
}

void BuildMoneyBoost(GameObject& root) {
  auto boost = root.AddComponent<RvMoneyBoost>();
  BuildPickup(root, *boost);
  auto texts = Child("Amounts", root, Vector3(0.0f, 1.8f, 0.0f));
  boost->moneyAmountText = Label("Money", texts->transform());
  // The offset is relative to the amounts node, so the bonus line ends up at 1.8 + 0.4 = 2.2. It
  // has a node of its own so that the panel can be handled apart from the main amount.
  auto panel = Child("Bonus", *texts, Vector3(0.0f, 0.4f, 0.0f));
  boost->bonusMoneyAmountPanel = Ptr<Engine::Transform>(panel->transform());
  boost->bonusMoneyAmountText = Label("BonusMoney", panel->transform());
}

void BuildSpeedBoost(GameObject& root) { BuildPickup(root, *root.AddComponent<RvSpeedBoost>()); }

// ---- The offer windows: a hidden content panel with texts and buttons.

Ptr<GameObject> WindowBody(GameObject& root, Ptr<GameObject>& content) {
  // Anchors at 0 and 1 with a zero size delta stretch the root over its whole parent, whatever the
  // screen size. The content parameter is the window's own field, taken by reference: it is filled
  // here and also returned, so the window component has to exist before this call.
  auto* rect = Engine::UI::RectOf(root);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  content = Engine::UI::CreateUIObject("Content", root.transform());
  return content;
}

// Position is measured from the parent. With centred pivots, the 300-wide buttons at x 180 and
// -180 cover 30 to 330 and -330 to -30, leaving a gap of 60 between them; a wider button would
// need new positions in each window.
Ptr<Engine::UI::Button> OfferButton(const char* name, GameObject& parent, float x, float y) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
  Engine::UI::RectOf(*go)->SetSizeDelta({300.0f, 120.0f});
  // The image gives the button a graphic that can receive taps.
  go->AddComponent<Engine::UI::Image>();
  return go->AddComponent<Engine::UI::Button>();
}

void BuildMoneyBoostWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::RvMoneyBoostUI>();
  auto body = WindowBody(root, window->content);
  window->moneyText = Label("Money", body->transform());
  // The bonus text hangs under its own panel, so hiding the panel hides the text with it.
  window->bonusMoneyTextPanel = Engine::UI::CreateUIObject("BonusPanel", body->transform());
  window->bonusMoneyText = Label("BonusMoney", window->bonusMoneyTextPanel->transform());
  window->applyButton = OfferButton("Video", *body, 180.0f, -250.0f);
  window->gemApplyButton = OfferButton("Gems", *body, -180.0f, -250.0f);
  window->closeButton = OfferButton("Close", *body, 300.0f, 350.0f);
  // Cross-promo placements under the buttons. They read their remote switch when they start, so they
  // sit on a window made after start-up rather than on the HUD, which starts before the switch is read.
  auto placements = Engine::UI::CreateUIObject("CrossPromoPlacements", body->transform());
  // With centred pivots, this 240-high block covers -640 to -400, while the 120-high buttons at
  // -250 end at -310, so 90 units stay free between them.
  placements->transform()->SetLocalPosition(Vector3(0.0f, -520.0f, 0.0f));
  Engine::UI::RectOf(*placements)->SetSizeDelta({320.0f, 240.0f});
  BuildPromotionPlacements(*placements);
}

void BuildSpeedBoostWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::RvSpeedBoostUI>();
  auto body = WindowBody(root, window->content);
  window->speedText = Label("Speed", body->transform());
  window->timerText = Label("Time", body->transform());
  window->applyButton = OfferButton("Video", *body, 180.0f, -250.0f);
  window->gemApplyButton = OfferButton("Gems", *body, -180.0f, -250.0f);
  // Takes the same place as the video button, as an alternative to it. The consumable's icon is
  // parented to this button, so the two move and hide together.
  window->itemApplyButton = OfferButton("Item", *body, 180.0f, -250.0f);
  window->itemApplyButtonConsumableIconParent = Ptr<Engine::Transform>(window->itemApplyButton->transform());
  window->closeButton = OfferButton("Close", *body, 300.0f, 350.0f);
}

// The idle-income and income-boost offers: a title, what the video pays, the video and gem
// buttons and close; the hero stands still while either shows.
// A burst of coins on the player; one template for every popup, so its copies share a pool and
// each goes back to it once it has played.
const Engine::Template& IdleIncomePickupEffect() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid and refers to the same template for each caller.
  static const Engine::Template effect("IdleIncomePickupEffect", [](GameObject& root) {
    auto particles = root.AddComponent<Engine::ParticleSystem>();
    auto back = root.AddComponent<Core::Helpers::ParticlesAutoDestroy>();
    // The returner is given the very particle system it sits beside, so it watches this burst and
    // no other.
    back->particleSystem = particles;
    back->destroyDelay = 2.0f;
  });
  return effect;
}

void BuildIdleIncomeWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::RvIdleIncomeUI>();
  auto body = WindowBody(root, window->content);
  window->config.disableInterstitial = true;
  LocalizedLabel("Title", body->transform(), "idle_income_offer_title", "Idle income");
  window->incomeText = Label("Income", body->transform());
  window->bonusIncomeTextPanel = Engine::UI::CreateUIObject("BonusPanel", body->transform());
  window->bonusIncomeText = Label("BonusIncome", window->bonusIncomeTextPanel->transform());
  window->applyButton = OfferButton("Video", *body, 180.0f, -250.0f);
  LocalizedLabel("Label", window->applyButton->transform(), "offer_watch_video", "Watch");
  window->gemApplyButton = OfferButton("Gems", *body, -180.0f, -250.0f);
  window->closeButton = OfferButton("Close", *body, 300.0f, 350.0f);
  LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
  // Uses the shared template instead of making one per window, which is what keeps the burst's
  // copies in one pool.
  window->pickupParticle = IdleIncomePickupEffect();
}

void BuildIncomeBoostWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::RvIncomeBoostUI>();
  auto body = WindowBody(root, window->content);
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  LocalizedLabel("Title", body->transform(), "income_boost_offer_title", "Income boost");
  window->applyButton = OfferButton("Video", *body, 180.0f, -250.0f);
  LocalizedLabel("Label", window->applyButton->transform(), "offer_watch_video", "Watch");
  window->gemApplyButton = OfferButton("Gems", *body, -180.0f, -250.0f);
  window->closeButton = OfferButton("Close", *body, 300.0f, 350.0f);
  LocalizedLabel("Label", window->closeButton->transform(), "offer_close", "Close");
}

// A rewarded offer's HUD button in the right middle panel.
template <class Button>
Button& BuildOfferHudButton(GameObject& root) {
  // Button here is the template parameter, the offer's own component; the tappable button below
  // needs its full Engine::UI name to be told apart from it. The result is returned by reference
  // so a caller can fill in fields that only its kind of button has.
  auto button = root.AddComponent<Button>();
  button->onScreenUIPart = OfferHudButtonBody(root);
  button->openButton = root.AddComponent<Engine::UI::Button>();
  button->onScreenUIPanelType = P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Right;
  return *button;
}

void BuildNoRvWarning(GameObject& root) {
  auto warning = root.AddComponent<NoRvAvailableWarning>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  Label("Text", content->transform())->SetText("No video available");
  // Only the content child is hidden. The root, which carries the warning component, is left
  // active, so the component can still run and show the content later.
  content->SetActive(false);
  warning->content = Ptr<Engine::Transform>(content->transform());
}

// Spots per room, in the room's own space: clear of its tables and its spend areas.
const Vector3 kKitchenSpots[] = {Vector3(-2.5f, 0.0f, -2.0f), Vector3(2.5f, 0.0f, -2.0f)};
// Used for each room after the first. The loop in BuildTruckRvPlacements takes its count from the
// array, so a spot can be added here without touching other code.
const Vector3 kTerraceSpots[] = {Vector3(2.0f, 0.0f, 2.0f)};

// ---- The truck's idle-income and income-boost offers.

namespace Stats = Core::StatsSystem::Stats;

// The one definition of the boost: a factor of 2 that lasts kIncomeBoostSeconds, so a multiplier
// of 1 becomes 2 while it runs. Other code reaches it through IncomeBoostModifier.
Stats::TimeFloatModifier& IncomeBoost() {
  return ContentAssets::Current().Get<Stats::TimeFloatModifier>("Modifier_RvIncomeBoost", [](Stats::TimeFloatModifier& m) {
    m.uniqueID = "rv_income_boost_x2";
    m.Construct(2.0f, Stats::ModifierValueType::Multiply);
    m.timeSettings.modifierWorkTimeInSeconds = kIncomeBoostSeconds;
  });
}

// Idle income by the player's stars; below the first row, the area-cost value.
template <class Spawner>
void FillIdleIncome(Spawner& spawner, float startAfter) {
  // A template because the plain and the ruled spawner are separate types that both have these
  // fields. They share the cooldown and the table, and differ only in the start delay passed in.
  spawner.startAfterTime = startAfter;
  spawner.spawnCooldown = kIdleIncomeCooldown;
  // Each row pairs a star count with an amount, in rising order, from 150 at 0 stars to 2,500 at
  // 30.
  spawner.incomeDataTable = {{0, 150}, {5, 400}, {15, 1'000}, {30, 2'500}};
}

// The two idle offers and the income boost on the truck's controller; the ruled offer waits for
// the kitchen's second table.
void AddTruckIncomeOffers(GameObject& go, const std::vector<Ptr<Core::Room>>& rooms,
                          std::vector<Ptr<Core::RvPlacements::RvPlacementSpawnerBase>>& spawners) {
  namespace Rv = Core::RvPlacements;
  auto idle = go.AddComponent<Rv::RvIdleIncomeSpawner>();
  FillIdleIncome(*idle, kIdleIncomeStartAfter);
  auto ruled = go.AddComponent<Rv::RvIdleIncomeSpawnerWithRules>();
  FillIdleIncome(*ruled, kRuledIdleIncomeStartAfter);
  auto rule = go.AddComponent<Rv::Rules::UpradableStuffUpgradeRule>();
  // Index 1 is the second table, hence the size check for more than one. With no rooms, a null
  // first room or a single table, the rule's list is left as it was constructed.
  if (!rooms.empty() && rooms[0] && rooms[0]->upgradableStuff.size() > 1) rule->_upgradableStuffs = {rooms[0]->upgradableStuff[1]};
  ruled->rulesToSpawn = {Ptr<Rv::Rules::SpawnRuleBase>(rule.get())};
  auto boost = go.AddComponent<Rv::RvIncomeBoostSpawner>();
  boost->startAfterTime = kIncomeBoostStartAfter;
  // Refers to the modifier by name rather than by pointer; RegisterRvBoosts registers the asset
  // under that same name, so the two must keep using the same constant.
  boost->incomeMultiplierModifierReference = Engine::Assets::AssetReferenceT<Stats::StatModifier>(kIncomeBoostModifier);
  // The three spawners have different types, so the list is spelled out as base pointers to let
  // one loop append them. Appending keeps whatever the caller already put in the vector.
  for (Rv::RvPlacementSpawnerBase* s : std::initializer_list<Rv::RvPlacementSpawnerBase*>{idle.get(), ruled.get(), boost.get()})
    spawners.emplace_back(s);
}

}  // namespace

Ptr<Stats::ModifierBase> IncomeBoostModifier() { return Ptr<Stats::ModifierBase>(&IncomeBoost()); }

void BuildIncomeMultiplierPanel(Engine::Transform& panel) {
  auto root = Engine::UI::CreateUIObject("IncomeMultiplierTimerPanel", &panel);
  auto badge = root->AddComponent<Core::UI::IncomeMultiplierTimerPanel>();
  // The starting height comes from the badge's own size without a timer, so the layout begins in
  // the state where no timed boost is running.
  Engine::UI::RectOf(*root)->SetSizeDelta({200.0f, badge->withoutTimerContentSize});
  auto size = root->AddComponent<Engine::UI::LayoutElement>();
  // States the width for a layout group in the parent panel, matching the 200 set on the rectangle
  // above.
  size->SetPreferredWidth(200.0f);
  root->AddComponent<Core::UI::OnScreenUIPart>();
  // A badge to read, not to tap: nothing on it takes the taps meant for its neighbours.
  badge->multiplierText = DataText("Multiplier", root->transform());
  badge->multiplierText->SetRaycastTarget(false);
  auto row = Engine::UI::CreateUIObject("TimerRow", root->transform());
  Engine::UI::RectOf(*row)->SetSizeDelta({200.0f, 50.0f});
  row->transform()->SetLocalPosition({0.0f, -45.0f, 0.0f});
  badge->timerPanel = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*row));
  // The timer lives on the row, not on the badge root, so its canvas group fades or hides the
  // countdown alone and leaves the multiplier readable.
  auto timer = row->AddComponent<Core::Helpers::TimerUI>();
  timer->content = row->AddComponent<Engine::UI::CanvasGroup>();
  timer->timerText = DataText("Time", row->transform());
  timer->timerText->SetRaycastTarget(false);
  timer->timerFormat = Core::TimerFormater::TimerFormat::Format_11_22;
  // Derived from the format chosen just above, so the format has to be assigned first.
  timer->timerTextFormat = Core::TimerFormater::ValidateTimerFormat(timer->timerFormat);
  badge->timerUI = timer;
  // Connects the badge to the player's stat in its Start, not while the panel is being put
  // together.
  root->AddComponent<IncomeMultiplierPanelStat>();
}

// Expects to sit on the same object as the badge and does nothing if there is none. The stat is
// passed as a raw pointer, so ownership stays with the player's stats and they need to outlive the
// badge's use of it.
void IncomeMultiplierPanelStat::Start() {
  if (auto badge = GetComponent<Core::UI::IncomeMultiplierTimerPanel>())
    badge->SetStat(PlayerStatsOfTheRun().incomeMultiplierStat.get());
}

void RegisterRvBoosts() {
  Engine::Template::Register(kMoneyBoostTemplate, BuildMoneyBoost);
  Engine::Template::Register(kSpeedBoostTemplate, BuildSpeedBoost);
  // The doubled income onto the player's income multiplier.
  Engine::Assets::AssetRegistry::RegisterDataAsset<Stats::StatModifier>(kIncomeBoostModifier, [](Stats::StatModifier& change) {
    change.SetName(kIncomeBoostModifier);
    change.modifierToAdd = IncomeBoostModifier();
    change.addToStat = Ptr<Stats::StatBase>(PlayerStatsOfTheRun().incomeMultiplierStat.get());
  });
}

void BuildTruckRvPlacements(const std::vector<Ptr<Core::Room>>& rooms) {
  // Built inactive: the controller takes its spawners when it wakes.
  auto go = GameObject::Create("RvPlacements");
  go->SetActive(false);
  auto controller = go->AddComponent<Core::RvPlacements::RvPlacementsController>();
  // A null room is skipped but still counts in the index: the kitchen is strictly entry 0, and if
  // that entry is null, entry 1 still gets the terrace spots. A kitchen and one terrace give 2 + 1
  // = 3 holders.
  for (size_t r = 0; r < rooms.size(); ++r) {
    if (!rooms[r]) continue;
    const bool kitchen = r == 0;
    const Vector3* spots = kitchen ? kKitchenSpots : kTerraceSpots;
    const size_t count = kitchen ? std::size(kKitchenSpots) : std::size(kTerraceSpots);
    for (size_t i = 0; i < count; ++i) {
      auto spot = Child("RvPlacementHolder", *rooms[r]->gameObject(), spots[i]);
      // Switched off before the holder is added, so the holder doesn't wake here; nothing in this
      // function switches it on again.
      spot->SetActive(false);
      auto holder = spot->AddComponent<RvPlacementHolder>();
      // The same holder goes into two lists: the room's, so the room can reach its own spots, and
      // the controller's, which gathers the spots of all the rooms.
      rooms[r]->rvHolders.push_back(holder);
      controller->placementHolders.push_back(holder);
    }
  }
  auto money = go->AddComponent<RvMoneyBoostSpawner>();
  // Finds the template by the name given in RegisterRvBoosts, which therefore has to have run
  // already.
  money->rvPlacementTemplate = Engine::Template::Find(kMoneyBoostTemplate);
  money->startAfterTime = kMoneyBoostStartAfter;
  money->spawnCooldown = kMoneyBoostCooldown;
  // The lump grows with the player's stars.
  money->moneyDataTable = {{0, 60}, {5, 150}, {15, 400}, {30, 1'000}};
  auto speed = go->AddComponent<RvSpeedBoostSpawner>();
  speed->rvPlacementTemplate = Engine::Template::Find(kSpeedBoostTemplate);
  speed->startAfterTime = kSpeedBoostStartAfter;
  speed->spawnCooldown = kSpeedBoostCooldown;
  // This assignment replaces the whole list, so it must come before AddTruckIncomeOffers, which
  // appends three more to make five. In the other order the income offers would be lost.
  controller->rvPlacementSpawners = {Ptr<Core::RvPlacements::RvPlacementSpawnerBase>(money.get()),
                                     Ptr<Core::RvPlacements::RvPlacementSpawnerBase>(speed.get())};
  AddTruckIncomeOffers(*go, rooms, controller->rvPlacementSpawners);
  // Comes last, once the holders and all five spawners are in place, because waking is when the
  // controller takes them.
  go->SetActive(true);
}

// Each provider is a named asset whose callback fills in its templates. The assets stay in
// ContentAssets and the returned list only points at them, as base-class pointers so that five
// different types fit one vector.
std::vector<Ptr<Engine::DataAsset>> RvBoostUIProviders() {
  auto& assets = ContentAssets::Current();
  auto& warning = assets.Get<P::NoRvAvailableWarningUIProvider>("NoRvAvailableWarningUIProvider", [](P::NoRvAvailableWarningUIProvider& p) {
    p.noRvAvailableWarningPrefab = Engine::UI::UITemplate("NoRvAvailableWarning", BuildNoRvWarning);
  });
  auto& money = assets.Get<P::RvMoneyBoostUIProvider>("RvMoneyBoostUIProvider", [](P::RvMoneyBoostUIProvider& p) {
    p.rvMoneyBoostUIPrefab = Engine::UI::UITemplate("RvMoneyBoostUI", BuildMoneyBoostWindow);
  });
  auto& speed = assets.Get<P::SpeedBoostOfferUIProvider>("SpeedBoostOfferUIProvider", [](P::SpeedBoostOfferUIProvider& p) {
    p.rvSpeedBoostUIPrefab = Engine::UI::UITemplate("RvSpeedBoostUI", BuildSpeedBoostWindow);
  });
  auto& idle = assets.Get<P::IdleIncomeOfferUIProvider>("IdleIncomeOfferUIProvider", [](P::IdleIncomeOfferUIProvider& p) {
    p.rvIdleIncomeUIPrefab = Engine::UI::UITemplate("RvIdleIncomeUI", BuildIdleIncomeWindow);
    p.rvIdleIncomeButtonUIPrefab = Engine::UI::UITemplate(
        "RvIdleIncomeButtonUI", [](GameObject& root) { BuildOfferHudButton<Core::UI::RvIdleIncomeButtonUI>(root); });
  });
  auto& income = assets.Get<P::IncomeBoostOfferUIProvider>("IncomeBoostOfferUIProvider", [](P::IncomeBoostOfferUIProvider& p) {
    p.rvIncomeUIPrefab = Engine::UI::UITemplate("RvIncomeBoostUI", BuildIncomeBoostWindow);
    p.rvIncomeBoostButtonUIPrefab = Engine::UI::UITemplate("RvIncomeBoostButton", [](GameObject& root) {
      // This button shows more than the common HUD button, so its multiplier text and localized
      // sign are added through the returned reference.
      auto& button = BuildOfferHudButton<Core::UI::RvIncomeBoostButton>(root);
      button.incomeTextButton = Label("Multiplier", root.transform());
      button.incomeLocalizationObject.LocalizationObject = Ptr<Core::Localization::LocalizationObject>(
          &ContentAssets::Current().Get<Core::Localization::LocalizationObject>("Localization_rv_income_boost_sign"));
    });
  });
  return {Ptr<Engine::DataAsset>(&warning), Ptr<Engine::DataAsset>(&money), Ptr<Engine::DataAsset>(&speed),
          Ptr<Engine::DataAsset>(&idle), Ptr<Engine::DataAsset>(&income)};
}

}  // namespace Content
