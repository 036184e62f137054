#include "content/PushCart.h"

#include <string>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/LocationParts.h"
#include "content/ScreenOverlays.h"
#include "content/UI.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "game/Core/TrafficSystem/Cart/CartSitSpot.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace TS = Core::TrafficSystem;

// What the cart takes: the parcels of the shelves and the packed ones of the tray.
const std::vector<ItemType> kCartKinds = {ItemType::GreenParselBox, ItemType::PurpleParselBox, ItemType::ParselBox,
                                          ItemType::FragileParselBox};

std::vector<Ptr<Audio::AudioData>> CartSound(const char* clip) {
  auto& data = ContentAssets::Current().Get<Audio::AudioData>(std::string("Audio/") + clip, [clip](Audio::AudioData& d) {
    d.audioClip = Engine::AudioClip::Create(clip, 0.4f);
    d.volume = 0.7f;
    d.spatialBlend = 1.0f;
  });
  return {Ptr<Audio::AudioData>(&data)};
}

// The area behind the cart where the player waits to take it, with its ring, the red bar and the
// message of a player whose hands hold what the cart cannot take.
Ptr<TS::CartMountSpot> BuildMountSpot(GameObject& cart) {
  auto go = Child(kPushCartMountArea, cart, Vector3(0.0f, 0.0f, -1.9f));
  auto spot = go->AddComponent<TS::CartMountSpot>();
  spot->waitTimeToMount = kPushCartWaitToMount;
  // The area on its own object: hiding it while someone rides must not stop the spot's routines.
  auto areaGo = Child(std::string(kPushCartMountArea) + " Zone", *go);
  auto area = FloorArea(*areaGo, Vector3(1.6f, 2.0f, 1.2f), Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered);
  areaGo->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Rendering::Material::Create("PushCart Ring"));
  spot->mountAreaFillHelper = areaGo->AddComponent<Core::Interactions::InteractableAreaFillHelper>();
  spot->mountInteractableArea = area;
  auto messageGo = Child("PushCart Message", *go, Vector3(0.0f, 2.6f, 0.0f));
  auto message = messageGo->AddComponent<::MessageBar>();
  auto bubble = Child("PushCart Message Bubble", *messageGo);
  message->content = bubble->AddComponent<Engine::UI::CanvasGroup>();
  message->messageText = Child("PushCart Message Text", *bubble)->AddComponent<Engine::UI::Text>();
  message->messageText->SetText("The cart takes parcels only");
  spot->messageBar = message;
  auto bar = BubbleBar(*go, "PushCart Bar", 2.2f);
  bar->redBar = Child("PushCart Bar Red", *bar->content->gameObject())->AddComponent<Engine::UI::Image>();
  bar->redLine = Child("PushCart Bar RedLine", *bar->content->gameObject())->AddComponent<Engine::UI::Image>();
  spot->progressBar = bar;
  return spot;
}

void BuildDropVehicleButton(GameObject& root) {
  auto ui = root.AddComponent<Core::UI::DropVehicleUI>();
  // The content covers the screen; the button's parent stands over the cart and the button rises
  // into place inside it.
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  ui->content = content->transform();
  auto parent = Engine::UI::CreateUIObject("ButtonParent", content->transform());
  Engine::UI::RectOf(*parent)->SetSizeDelta({160.0f, 160.0f});
  ui->dropButtonParrent = parent->transform();
  ui->buttonParrentCanvasGroup = parent->AddComponent<Engine::UI::CanvasGroup>();
  ui->buttonParrentCanvasGroup->SetAlpha(0.0f);
  ui->dropButton = WindowButton("Leave", parent->transform());
  Engine::UI::RectOf(*ui->dropButton->gameObject())->SetSizeDelta({160.0f, 160.0f});
  LocalizedLabel("Label", ui->dropButton->transform(), "drop_vehicle_leave", "Leave");
  ui->config = {};
}

}  // namespace

void BuildPushCart(Vector3 home, float yaw) {
  auto homeGo = Root(kPushCartHome, home);
  homeGo->transform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  auto dock = homeGo->AddComponent<TS::CartDismountSpot>();

  auto root = Root(kPushCart, home);
  root->transform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  root->SetActive(false);
  auto body = root->AddComponent<Engine::Rigidbody>();
  // It rolls on the hall's flat floor; only the joystick and the walls move it.
  body->SetUseGravity(false);
  // Rolls to a stop within a second once the stick lets go; bumps neither lift nor tip it.
  body->SetDrag(0.9f);
  body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezeRotation);
  body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
  auto mover = root->AddComponent<TS::CartMoveController>();
  auto cart = root->AddComponent<TS::CartController>();
  cart->cartMoveController = mover;
  cart->cartDismountSpot = dock;

  auto solid = Child("PushCart Colliders", *root);
  auto box = solid->AddComponent<Engine::BoxCollider>();
  // Clear of the floor, so the body rolls without touching it.
  box->SetSize(Vector3(1.2f, 0.9f, 1.8f));
  box->SetCenter(Vector3(0.0f, 0.55f, 0.0f));
  cart->colliders = solid;

  auto holder = Cells("PushCart Items", *root, Vector3(-0.3f, 1.0f, -0.6f), kPushCartCells);
  for (int i = 0; i < kPushCartCells; ++i)
    holder->slots[static_cast<size_t>(i)]->transform()->SetLocalPosition(
        Vector3(0.6f * static_cast<float>(i % 2), 0.0f, 0.4f * static_cast<float>(i / 2)));
  holder->inputItemsFilter = kCartKinds;
  cart->cartItemHolder = holder;

  auto sitGo = Child("PushCart Handles", *root, Vector3(0.0f, 0.0f, -0.9f));
  auto sit = sitGo->AddComponent<TS::CartSitSpot>();
  sit->mountPoint = Child("PushCart MountPoint", *sitGo, Vector3(0.0f, 0.0f, -0.5f))->transform();
  sit->leftHandIKTarget = Child("PushCart LeftHandle", *sitGo, Vector3(-0.35f, 1.1f, 0.0f))->transform();
  sit->rightHandIKTarget = Child("PushCart RightHandle", *sitGo, Vector3(0.35f, 1.1f, 0.0f))->transform();
  cart->cartSitSpot = sit;

  // Money the cart runs over while ridden.
  auto touch = Child("PushCart Interactor", *root);
  auto trigger = touch->AddComponent<Engine::CapsuleCollider>();
  trigger->SetCenter(Vector3(0.0f, 1.0f, -0.4f));
  auto interactor = touch->AddComponent<Core::Interactions::Interactor>();
  interactor->trigger = trigger;
  cart->cartInteractor = interactor;

  cart->dropUIPosition = Child("PushCart LeaveButton", *root, Vector3(0.0f, 2.4f, -1.2f))->transform();
  AddWorldMoneyCounter(*root, Vector3(0.0f, 2.6f, 0.0f));
  auto warningGo = Child("PushCart MaxItemsWarning", *root, Vector3(0.0f, 2.0f, 0.0f));
  auto warning = warningGo->AddComponent<::MaxItemsWarning>();
  warning->content = warningGo->AddComponent<Engine::UI::CanvasGroup>();
  warning->warning = Child("PushCart MaxItemsWarning Text", *warningGo)->AddComponent<Engine::UI::Text>();
  warning->warning->gameObject()->SetActive(false);
  cart->maxItemsWarning = warning;
  cart->boxCartTakeSounds = CartSound("box_cart_take");
  cart->boxCartReleaseSounds = CartSound("box_cart_release");

  auto spot = BuildMountSpot(*root);
  cart->cartMountSpot = spot;
  // A bumper on the nose while someone pushes, so a ridden cart stops short of counters and walls.
  auto ridden = Child("PushCart Bumper", *root, Vector3(0.0f, 0.55f, 1.1f))->AddComponent<Engine::BoxCollider>();
  ridden->SetSize(Vector3(1.2f, 0.9f, 0.4f));
  spot->characterMountedColliders = {ridden};
  root->SetActive(true);
}

Ptr<Engine::DataAsset> DropVehicleUIProviderAsset() {
  using Core::UI::Providers::DropVehicleUIProvider;
  return Ptr<Engine::DataAsset>(
      &ContentAssets::Current().Get<DropVehicleUIProvider>("DropVehicleUIProvider", [](DropVehicleUIProvider& p) {
        p.dropVehicleUIPrefab = Engine::UI::UITemplate("DropVehicleUI", BuildDropVehicleButton);
      }));
}

}  // namespace Content
