#include "content/Managers.h"

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruckManager.h"
#include "content/UI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIAPGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorkTimerUI.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerWorldUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Helpers/Timer/TimerFormater.h"
#include "game/Infrastructure/Services/AllManagersData.h"

namespace Content {

namespace P = Core::UI::Providers;
using Engine::GameObject;
using Engine::Ptr;

namespace {

// A timer text that follows its timer, in the shipped font.
Ptr<Core::Helpers::TimerUI> TimerText(Engine::Transform* parent) {
  auto timer = Engine::UI::CreateUIObject("Timer", parent);
  auto view = timer->AddComponent<Core::Helpers::TimerUI>();
  view->content = timer->AddComponent<Engine::UI::CanvasGroup>();
  view->timerText = DataText("Time", timer->transform());
  view->timerTextFormat = Core::TimerFormater::ValidateTimerFormat(view->timerFormat);
  return view;
}

Ptr<Engine::UI::RectTransform> Anchor(const char* name, Engine::Transform* parent, Engine::Vector2 at) {
  Ptr<Engine::UI::RectTransform> rect(Engine::UI::RectOf(*Engine::UI::CreateUIObject(name, parent)));
  rect->SetAnchoredPosition(at);
  return rect;
}

Ptr<Engine::UI::Image> Face(const char* name, Engine::Transform* parent, const char* key, const char* english) {
  auto face = Engine::UI::CreateUIObject(name, parent)->AddComponent<Engine::UI::Image>();
  LocalizedLabel("Label", face->transform(), key, english);
  return face;
}

// The temporary hire's button: drops in at the centre, then settles on the left.
Ptr<Core::UI::Managers::ManagerFreeGetButton> BuildFreeGetButton(Engine::Transform* panel) {
  auto button = Engine::UI::CreateUIObject("GetButton", panel)->AddComponent<Core::UI::Managers::ManagerFreeGetButton>();
  button->gameObject()->AddComponent<Engine::UI::Image>();
  button->getButton = button->gameObject()->AddComponent<Engine::UI::Button>();
  button->freeGetButton = Face("FreeFace", button->transform(), "manager_offer_free", "Free");
  button->rvGetButton = Face("VideoFace", button->transform(), "manager_offer_video", "Watch");
  button->itemGetButton = Face("ItemFace", button->transform(), "manager_offer_item", "Use");
  button->iconParent = Engine::UI::CreateUIObject("ItemIcon", button->transform())->transform();
  button->workTimeText = DataText("WorkTime", button->transform());
  button->centerPosition = Anchor("GetButtonEntry", panel, {0.0f, -260.0f});
  button->myPosition = Anchor("GetButtonRest", panel, {-170.0f, -260.0f});
  return button;
}

// The permanent hire's button: drops in, its magnet swings out and pulls money, then it settles
// on the right.
Ptr<Core::UI::Managers::ManagerIAPGetButton> BuildPurchaseButton(Engine::Transform* panel) {
  auto button = Engine::UI::CreateUIObject("PurchaseButton", panel)->AddComponent<Core::UI::Managers::ManagerIAPGetButton>();
  button->gameObject()->AddComponent<Engine::UI::Image>();
  button->getButton = button->gameObject()->AddComponent<Engine::UI::Button>();
  auto shine = Engine::UI::CreateUIObject("Shine", button->transform());
  shine->AddComponent<Engine::UI::Image>();
  button->shinyBG = shine->AddComponent<Engine::UI::UIShiny>();
  button->shinyBG->duration = 0.8f;
  LocalizedLabel("Label", button->transform(), "manager_offer_forever", "Forever");
  auto magnet = Engine::UI::CreateUIObject("Magnet", button->transform());
  magnet->AddComponent<Engine::UI::Image>();
  button->magnetRectTransform = Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*magnet));
  button->magnetRectTransform->SetAnchoredPosition({70.0f, 20.0f});
  button->magnetActionPos = Anchor("MagnetPose", button->transform(), {95.0f, 55.0f});
  button->magnetActionPos->SetLocalEulerAngles({0.0f, 0.0f, 35.0f});
  button->attractionMoneyParticle = Engine::UI::CreateUIObject("MoneyParticles", button->transform())->AddComponent<Engine::ParticleSystem>();
  button->centerPosition = Anchor("PurchaseButtonEntry", panel, {0.0f, -260.0f});
  button->myPosition = Anchor("PurchaseButtonRest", panel, {170.0f, -260.0f});
  return button;
}

// The offer over the whole screen: the card with the portrait, the ribbon with the information
// line, the two get buttons (the purchase button with its price) and close. It stops the stick and
// interstitials while it shows.
void BuildManagerOfferWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::Managers::ManagerOfferUI>();
  Ptr<GameObject> content;
  auto panel = WindowContent(root, content);
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  auto card = Engine::UI::CreateUIObject("Card", panel->transform());
  card->AddComponent<Engine::UI::Image>();
  window->managerCartBG = card->transform();
  LocalizedLabel("Title", card->transform(), "manager_offer_title", "Manager");
  window->managerImageParrent = Engine::UI::CreateUIObject("Portrait", card->transform())->transform();
  auto ribbon = Engine::UI::CreateUIObject("Ribbon", panel->transform());
  ribbon->AddComponent<Engine::UI::Image>();
  window->redLineBG = ribbon->transform();
  window->infoText = LocalizedLabel("Info", ribbon->transform(), "manager_offer_info", "He collects the money for you!");
  window->freeGetButton = BuildFreeGetButton(panel->transform());
  window->iapGetButton = BuildPurchaseButton(panel->transform());
  window->priceText = DataText("Price", window->iapGetButton->transform());
  window->priceText->SetText("...");
  window->closeButton = WindowButton("Close", panel->transform());
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  content->SetActive(false);
}

// The countdown in the HUD's left column, under the buttons there.
void BuildManagerWorkTimer(GameObject& root) {
  Engine::UI::RectOf(root)->SetSizeDelta({200.0f, 80.0f});
  auto element = root.AddComponent<Engine::UI::LayoutElement>();
  element->SetPreferredWidth(200.0f);
  element->SetPreferredHeight(80.0f);
  auto view = root.AddComponent<Core::UI::Managers::ManagerWorkTimerUI>();
  view->onScreenUIPart = root.AddComponent<Core::UI::OnScreenUIPart>();
  view->onScreenUIPanelType = P::OnScreenUIProvider::OnScreenUIPanelType::Middle_Left;
  view->siblingOrder = 1;
  root.AddComponent<Engine::UI::Image>();
  view->timerUI = TimerText(root.transform());
}

}  // namespace

Ptr<Engine::DataAsset> ManagerUIProviderAsset() {
  return Ptr<Engine::DataAsset>(&ContentAssets::Current().Get<P::ManagerUIProvider>("ManagerUIProvider", [](P::ManagerUIProvider& p) {
    p.managerOfferUIPrefab = Engine::UI::UITemplate("ManagerOfferUI", BuildManagerOfferWindow);
    p.managerWorkTimerUIPrefab = Engine::UI::UITemplate("ManagerWorkTimerUI", BuildManagerWorkTimer);
  }));
}

void FillAllManagersData(Infrastructure::Services::AllManagersData& managers) {
  managers.data = {Ptr<ManagerData>(&TruckManagerData())};
}

void AddManagerWorldUI(GameObject& root) {
  auto widget = Engine::UI::CreateUIObject("ManagerWorldUI", root.transform());
  widget->transform()->SetLocalPosition(Engine::Vector3(0.0f, 2.4f, 0.0f));
  widget->transform()->SetLocalScale(Engine::Vector3(0.01f));
  widget->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::WorldSpace);
  auto ui = widget->AddComponent<Core::UI::Managers::ManagerWorldUI>();
  auto card = Engine::UI::CreateUIObject("ManagerCard", widget->transform());
  card->AddComponent<Engine::UI::Image>();
  ui->managerCard = card;
  auto alert = Engine::UI::CreateUIObject("AlertIcon", widget->transform());
  alert->AddComponent<Engine::UI::Image>();
  alert->SetActive(false);
  ui->alertIcon = alert;
  auto timerBg = Engine::UI::CreateUIObject("TimerBg", widget->transform());
  timerBg->AddComponent<Engine::UI::Image>();
  ui->timerBg = timerBg;
  ui->timerUI = TimerText(timerBg->transform());
  timerBg->SetActive(false);
}

}  // namespace Content
