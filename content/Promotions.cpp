#include "content/Promotions.h"
#include "content/UI.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/SdkExtensions/CrossPromo/CrossPromoRewardHandler.h"
#include "game/SdkExtensions/Discord/OrvantaDiscordRewardHandler.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoResourcesSetter.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/CrossPromo/Rotator.h"
#include "sdk_extensions/CrossPromo/UpDownScaler.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"
#include "sdk_extensions/CrossPromoPlacements/AdaptiveBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/ModuleVersion/ModuleVersionSender.h"
#include "sdk_extensions/Discord/DiscordUI.h"

namespace Content {

namespace {

namespace Ads = Kestrow::OrvantaExternals::CrossPromoAds;
namespace Placements = Kestrow::OrvantaExternals::CrossPromoPlacements;
namespace Promo = Kestrow::OrvantaExternals::CrossPromo;

// The house banner covers the bottom eighth of the screen; fullscreen pages all of it.
constexpr float kBannerScreenFraction = 0.125f;
constexpr float kFullscreenScreenFraction = 1.0f;
constexpr int kPromotionWindowSortingOrder = 500;

template <class Controller>
Engine::Ptr<Controller> Display(Engine::GameObject& root, const char* name, float size) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetParent(root.transform(), false);
  auto player = go->AddComponent<Ads::WebViewPlayer>();
  player->size = size;
  auto controller = go->AddComponent<Controller>();
  controller->_webViewPlayer = player;
  return controller;
}

void BuildCrossPromoAdsManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Ads::CrossPromoAdsManager>();
  // The authored record keeps the defaults: the remote configuration turns the module on.
  manager->_crossPromoAdsConfig = std::make_shared<Ads::CrossPromoAdsConfig>();
  manager->_crossPromoAdsItemsDatabase = std::make_shared<Ads::CrossPromoAdsItemsDatabase>();
  manager->_crossPromoAdsBanner = Display<Ads::CrossPromoAdsBanner>(root, "CrossPromoAdsBanner", kBannerScreenFraction);
  manager->_crossPromoAdsFullscreen =
      Display<Ads::CrossPromoAdsFullscreen>(root, "CrossPromoAdsFullscreen", kFullscreenScreenFraction);
}

void BuildCrossPromoPlacementsManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Placements::CrossPromoPlacementsManager>();
  manager->_crossPromoPlacementsConfig = std::make_shared<Placements::CrossPromoPlacementsConfig>();
  manager->_crossPromoPlacementsItemsDatabase = std::make_shared<Placements::CrossPromoPlacementsItemsDatabase>();
}

Engine::Ptr<Engine::GameObject> Part(Engine::GameObject& parent, const char* name) {
  return Engine::UI::CreateUIObject(name, parent.transform());
}

// Buttons carry a picture a tap can hit.
Engine::Ptr<Engine::UI::Button> WindowButton(Engine::GameObject& parent, const char* name, Engine::Vector2 size) {
  auto go = Part(parent, name);
  go->AddComponent<Engine::UI::Image>();
  Engine::UI::RectOf(*go)->SetSizeDelta(size);
  return go->AddComponent<Engine::UI::Button>();
}

// The frame the promotion and community windows share, over a canvas of its own above every
// game screen (the windows pause the game while they are up): the backdrop, a tall panel whose
// header (with the close button) and bottom are drawn over the body, and the reward line.
struct WindowFrame {
  Engine::Ptr<Engine::GameObject> window, header, body, bottom, reward;
};

template <class Window, class Animation>
WindowFrame BuildWindowFrame(Engine::GameObject& root, const char* name, float edge, Engine::Ptr<Window>& ui) {
  WindowFrame frame;
  frame.window = Engine::UI::CreateUIObject(name, root.transform());
  auto canvas = frame.window->template AddComponent<Engine::UI::Canvas>();
  frame.window->template AddComponent<Engine::UI::CanvasScaler>();
  frame.window->template AddComponent<Engine::UI::GraphicRaycaster>();
  canvas->SetSortingOrder(kPromotionWindowSortingOrder);
  canvas->Refit();
  auto background = Part(*frame.window, "Background");
  background->AddComponent<Engine::UI::Image>();
  auto content = Part(*frame.window, "Content");
  auto panel = Part(*content, "Panel");
  frame.body = Part(*panel, "Body");
  frame.bottom = Part(*panel, "Bottom");
  frame.header = Part(*panel, "Header");
  Engine::UI::RectOf(*frame.header)->SetAnchoredPosition({0.0f, edge});
  Engine::UI::RectOf(*frame.bottom)->SetAnchoredPosition({0.0f, -edge});
  ui = frame.window->template AddComponent<Window>();
  auto animation = frame.window->template AddComponent<Animation>();
  ui->windowAnimation = animation;
  ui->content = animation->content = content->AddComponent<Engine::UI::CanvasGroup>();
  ui->background = animation->background = background->AddComponent<Engine::UI::CanvasGroup>();
  animation->panel = Engine::UI::RectOf(*panel);
  animation->header = Engine::UI::RectOf(*frame.header);
  animation->bottom = Engine::UI::RectOf(*frame.bottom);
  frame.reward = Part(*frame.body, "Reward");
  animation->rewardHolder = frame.reward->AddComponent<Engine::UI::CanvasGroup>();
  ui->rewardText = Part(*frame.reward, "RewardText")->AddComponent<Engine::UI::Text>();
  ui->rewardIconHolder = Part(*frame.reward, "RewardIcon");
  ui->rewardIconHolder->template AddComponent<Engine::UI::Image>();
  ui->getRewardEffect = Part(*frame.reward, "GetRewardEffect");
  ui->closeButton = WindowButton(*frame.header, "CloseButton", {96.0f, 96.0f});
  Engine::UI::RectOf(*ui->closeButton->gameObject())->SetAnchoredPosition({380.0f, 0.0f});
  return frame;
}

// The cross-promotion's manager with its two assets, the full-screen window, the media loader
// wired to the window's icon, logo and video, and the game's reward handler.
void BuildCrossPromoManager(Engine::GameObject& root) {
  auto manager = root.AddComponent<Promo::CrossPromoManager>();
  manager->crossPromoConfig = std::make_shared<Promo::CrossPromoConfig>();
  manager->crossPromoItemsDatabase = std::make_shared<Promo::CrossPromoItemsDatabase>();
  Engine::Ptr<Promo::CrossPromoUI> ui;
  const WindowFrame frame = BuildWindowFrame<Promo::CrossPromoUI, Promo::CrossPromoWindowAnimation>(root, "CrossPromoUI", 600.0f, ui);
  ui->titleText = Part(*frame.header, "Title")->AddComponent<Engine::UI::Text>();
  auto logo = Part(*frame.header, "Logo")->AddComponent<Engine::UI::Image>();
  auto video = Part(*frame.body, "Video");
  video->AddComponent<Engine::UI::Image>();
  ui->videoPlayer = video->AddComponent<Engine::Rendering::VideoPlayer>();
  ui->videoPlayer->isLooping = true;
  ui->videoPlayer->targetTexture = Engine::Rendering::Texture::Create("CrossPromoVideo", 16, 16);
  ui->descriptionText = Part(*frame.body, "Description")->AddComponent<Engine::UI::Text>();
  auto icon = Part(*frame.body, "Icon")->AddComponent<Engine::UI::Image>();
  icon->gameObject()->AddComponent<Promo::UpDownScaler>();
  ui->windowAnimation->bodyItems = {video->transform(), icon->transform(), frame.reward->transform()};
  // The turning shine behind the reward (its turns draw from the presentation stream).
  auto shine = Part(*frame.reward, "Shine");
  shine->AddComponent<Engine::UI::Image>();
  shine->AddComponent<Promo::Rotator>();
  ui->playNowButton = WindowButton(*frame.bottom, "PlayNowButton", {480.0f, 140.0f});
  auto setter = root.AddComponent<Promo::CrossPromoResourcesSetter>();
  setter->icon = icon;
  setter->logo = logo;
  setter->videoPlayer = ui->videoPlayer;
  root.AddComponent<SdkExtensions::CrossPromo::CrossPromoRewardHandler>();
}

// The community module's manager, its full-screen invitation (the reward line and the join
// button) and the game's reward handler.
void BuildDiscordManager(Engine::GameObject& root) {
  namespace Community = Kestrow::OrvantaExternals::Discord;
  root.AddComponent<Community::DiscordManager>();
  Engine::Ptr<Community::DiscordUI> ui;
  const WindowFrame frame = BuildWindowFrame<Community::DiscordUI, Community::DiscordWindowAnimation>(root, "DiscordUI", 500.0f, ui);
  Part(*frame.header, "Logo")->AddComponent<Engine::UI::Image>();
  ui->windowAnimation->bodyItems = {frame.reward->transform()};
  ui->discordButton = WindowButton(*frame.bottom, "JoinButton", {480.0f, 140.0f});
  root.AddComponent<SdkExtensions::Discord::OrvantaDiscordRewardHandler>();
}

// The five-star pre-rating popup over its own canvas: a title, the five stars in a row with both
// star looks, submit and cancel.
void BuildCustomRatePopup(Engine::GameObject& root) {
  namespace Rate = Kestrow::Features::RatePopup;
  auto canvas = root.AddComponent<Engine::UI::Canvas>();
  root.AddComponent<Engine::UI::CanvasScaler>();
  root.AddComponent<Engine::UI::GraphicRaycaster>();
  canvas->SetSortingOrder(kPromotionWindowSortingOrder + 1);
  canvas->Refit();
  auto popup = root.AddComponent<Rate::CustomRatePopupUI>();
  popup->canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
  auto panel = Part(root, "MainContent");
  panel->AddComponent<Engine::UI::Image>();
  Engine::UI::RectOf(*panel)->SetSizeDelta({800.0f, 600.0f});
  popup->mainContent = panel->transform();
  auto title = LocalizedLabel("Title", panel->transform(), "rate_popup_title", "Enjoying the game?");
  title->rectTransform()->SetAnchoredPosition({0.0f, 200.0f});
  auto sprite = [](const char* name) {
    auto look = std::make_shared<Engine::Rendering::Sprite>();
    look->name = name;
    return std::shared_ptr<const Engine::Rendering::Sprite>(look);
  };
  popup->fullStar = sprite("rate_star_full");
  popup->emptyStar = sprite("rate_star_empty");
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    auto star = WindowButton(*panel, name.c_str(), {110.0f, 110.0f});
    Engine::UI::RectOf(*star->gameObject())->SetAnchoredPosition({(static_cast<float>(i) - 2.0f) * 130.0f, 40.0f});
    popup->starButtons.push_back(star);
    popup->stars.push_back({star->gameObject()->GetComponent<Engine::UI::Image>(), star->gameObject()->AddComponent<Engine::Animator>()});
  }
  popup->submitButton = WindowButton(*panel, "SubmitButton", {300.0f, 120.0f});
  Engine::UI::RectOf(*popup->submitButton->gameObject())->SetAnchoredPosition({170.0f, -200.0f});
  LocalizedLabel("Text", popup->submitButton->transform(), "rate_popup_submit", "Submit");
  popup->cancelButton = WindowButton(*panel, "CancelButton", {300.0f, 120.0f});
  Engine::UI::RectOf(*popup->cancelButton->gameObject())->SetAnchoredPosition({-170.0f, -200.0f});
  LocalizedLabel("Text", popup->cancelButton->transform(), "rate_popup_cancel", "Not now");
}

void Widget(Engine::GameObject& parent, const char* name, Placements::AdSizes size, float widthPercent, float ratio,
            float y) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->transform()->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
  auto image = go->AddComponent<Engine::UI::Image>();
  auto button = go->AddComponent<Engine::UI::Button>();
  auto adaptive = go->AddComponent<Placements::AdaptiveBanner>();
  adaptive->widthPercent = widthPercent;
  adaptive->heightToWidthRatio = ratio;
  auto banner = go->AddComponent<Placements::CrossPromoPlacementsBanner>();
  banner->image = image;
  banner->button = button;
  banner->adSize = size;
}

}  // namespace

void RegisterPromotionTemplates() {
  Engine::Assets::Resources::Register<const Engine::Template>(
      Ads::CrossPromoAdsManager::kTemplateName,
      std::make_shared<const Engine::Template>(Ads::CrossPromoAdsManager::kTemplateName, BuildCrossPromoAdsManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Placements::CrossPromoPlacementsManager::kTemplateName,
      std::make_shared<const Engine::Template>(Placements::CrossPromoPlacementsManager::kTemplateName,
                                               BuildCrossPromoPlacementsManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Promo::CrossPromoManager::kTemplateName,
      std::make_shared<const Engine::Template>(Promo::CrossPromoManager::kTemplateName, BuildCrossPromoManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Kestrow::OrvantaExternals::Discord::DiscordManager::kTemplateName,
      std::make_shared<const Engine::Template>(Kestrow::OrvantaExternals::Discord::DiscordManager::kTemplateName,
                                               BuildDiscordManager));
  Engine::Assets::Resources::Register<const Engine::Template>(
      Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName,
      std::make_shared<const Engine::Template>(Kestrow::Features::RatePopup::AndroidCustomRatePopupProvider::kTemplateName,
                                               BuildCustomRatePopup));
  // The extension modules this build carries, reported once per run.
  auto versions = std::make_shared<Engine::Assets::TextAsset>();
  versions->SetName(Kestrow::OrvantaExternals::ModuleVersion::ModuleVersionSender::kResourceName);
  versions->text = R"({"modules":[{"moduleName":"CrossPromo","version":"1.4.0"},{"moduleName":"CrossPromoAds","version":"1.2.1"},)"
                   R"({"moduleName":"CrossPromoPlacements","version":"1.1.0"},{"moduleName":"AppOpenAds","version":"1.0.3"},)"
                   R"({"moduleName":"AppCatalog","version":"1.0.0"},{"moduleName":"Discord","version":"1.1.0"},)"
                   R"({"moduleName":"Notifications","version":"1.2.0"},{"moduleName":"ModuleVersion","version":"1.0.0"},)"
                   R"({"moduleName":"Offerwall","version":"1.0.1"},{"moduleName":"RatePopup","version":"1.0.2"}]})";
  Engine::Assets::Resources::Register<const Engine::Assets::TextAsset>(
      Kestrow::OrvantaExternals::ModuleVersion::ModuleVersionSender::kResourceName, versions);
}

void BuildPromotionPlacements(Engine::GameObject& parent) {
  Widget(parent, "CrossPromoPlacementWide", Placements::AdSizes::Banner, 1.0f, 0.2f, 60.0f);
  Widget(parent, "CrossPromoPlacementSquare", Placements::AdSizes::Square, 0.3f, 1.0f, -60.0f);
}

}  // namespace Content
