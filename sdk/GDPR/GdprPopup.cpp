/*
 * Makes the consent popup on demand, picks which of its windows to open and carries out its
 * buttons. ShowPopup hands over to the mediation SDK in a GDPR region; otherwise it takes the
 * shared instance from getInstance and chooses by link texts and stored consent. ClickAccept
 * records the answer and destroys the instance, so a later call builds a new one. OpenURL turns a
 * link key into an address and checks it before the browser gets it.
 */
#include "sdk/GDPR/GdprPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/SystemBrowser.h"
#include "sdk/GDPR/GdprManager.h"
#include "sdk/OrvantaLocalization.h"

namespace {
using Engine::Devices::AdMediation;
using OrvantaSpace::OrvantaLocalization;

void Activate(const Engine::Ptr<Engine::GameObject>& window) {
  if (window) window->SetActive(true);
}
}  // namespace

Engine::Ptr<GdprPopup> GdprPopup::getInstance() {
  if (instance) return instance;
  auto original = Engine::Assets::Resources::Load<const Engine::Template>(kResourceName);
  if (!original || !*original) {
    Engine::Log::Error("GdprPopup: the application has no consent popup template \"GdprPopup\".");
    return {};
  }
  auto go = Engine::Instantiate(*original);
  if (!go) return {};
  go->SetName(kInstanceName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  instance = go->GetComponent<GdprPopup>();
  // Without the component the new object is of no use, so it goes again; instance stays empty and
  // the next call starts over from the template.
  if (!instance) {
    Engine::Log::Error("GdprPopup: the template \"GdprPopup\" has no popup component.");
    Engine::Object::Destroy(go.get());
  }
  return instance;
}

void GdprPopup::ShowPopup() {
  if (AdMediation::ConsentFlowUserGeography() == AdMediation::ConsentFlowGeography::Gdpr) {
    // Its answer is the mediation SDK's own; the SDK's flag stays as it is.
    AdMediation::ShowConsentFlowForExistingUser();
    return;
  }
  auto popup = getInstance();
  if (!popup) return;
  // One link key without a text is enough for the test window. An empty _urls counts as release,
  // since all_of is true for an empty range.
  const bool release = std::all_of(popup->_urls.begin(), popup->_urls.end(),
                                   [](const std::string& key) { return !OrvantaLocalization::NoLocalizationKey(key); });
  const bool given = GdprManager::gdprConsent();
  if (release) {
    Activate(given ? popup->releaseWindowWithClose : popup->releaseWindowWithAccept);
  } else {
    Activate(given ? popup->testWindowWithClose : popup->testWindowWithAccept);
  }
  popup->gameObject()->SetActive(true);
}

void GdprPopup::ClickAccept() {
  AdMediation::SetHasUserConsent(true);
  GdprManager::SetGdprConsent(true);
  gameObject()->SetActive(false);
  // Cleared before the destruction, so that a getInstance right after this builds a new popup
  // instead of returning the one on its way out.
  if (instance.get() == this) instance.reset();
  Engine::Object::Destroy(gameObject());
}

std::string GdprPopup::AddressFor(const std::string& key) {
  if (!OrvantaLocalization::NoLocalizationKey(key)) return OrvantaLocalization::GetLocalizedText(key);
  if (key == kTermOfUseKey) return GdprManager::gdprTermOfUseLink;
  if (key == kPrivacyPolicyKey) return GdprManager::gdprPrivacyPolicyLink;
  // A key of neither kind comes back unchanged, so a full address can be passed in place of a key.
  return key;
}

bool GdprPopup::IsWebAddress(const std::string& address) {
  std::string lower = address;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string scheme : {"https://", "http://"}) {
    if (lower.rfind(scheme, 0) == 0) return address.size() > scheme.size();
  }
  return false;
}

void GdprPopup::OpenURL(const std::string& key) {
  const std::string address = AddressFor(key);
  // The address may come from the remote texts: nothing but a web page goes to the browser.
  if (!IsWebAddress(address)) {
    Engine::Log::Warning("GdprPopup: the link \"" + key + "\" is not an http or https address; it is not opened.");
    return;
  }
  Engine::Devices::SystemBrowser::OpenURL(address);
}
