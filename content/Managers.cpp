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
#include "game/Core/UI/Managers/ManagerOfferUI.h"
#include "game/Core/UI/Managers/ManagerWorkTimerUI.h"
#include "game/Core/UI/Managers/ManagerWorldUI.h"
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

// The offer over the whole screen: the portrait, the information line, the temporary hire's button
// with its face and time, the purchase button with its price, and close. It stops the stick and
// interstitials while it shows.
void BuildManagerOfferWindow(GameObject& root) {
  auto window = root.AddComponent<Core::UI::Managers::ManagerOfferUI>();
  auto panel = WindowContent(root, window->content);
  window->managerImageParrent = Engine::UI::CreateUIObject("Portrait", panel->transform())->transform();
  window->infoText = DataText("Info", panel->transform());
  window->infoText->SetText("Hire a manager: he collects the money for you!");
  window->freeGetButton = WindowButton("GetButton", panel->transform());
  window->freeGetButtonFace = DataText("Face", window->freeGetButton->transform());
  window->workTimeText = DataText("WorkTime", window->freeGetButton->transform());
  window->iapGetButton = WindowButton("PurchaseButton", panel->transform());
  window->priceText = DataText("Price", window->iapGetButton->transform());
  window->closeButton = WindowButton("Close", panel->transform());
  window->config.disablePlayerInput = true;
  window->config.disableInterstitial = true;
  window->content->SetActive(false);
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
