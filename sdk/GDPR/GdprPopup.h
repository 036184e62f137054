#pragma once
// The SDK's own consent popup, made on first use from the application resource "GdprPopup" (a
// template) and kept across scene loads as "[GdprPopup]". It shows a release window when the
// remote texts give both link addresses, else a test window, each in a form with accept (no
// consent yet) or with close (consent given). Users in a consent region get the advert mediation
// SDK's own consent flow instead.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GdprPopup : public Engine::Behaviour {
 public:
  static constexpr const char* kResourceName = "GdprPopup";
  static constexpr const char* kInstanceName = "[GdprPopup]";
  static constexpr const char* kTermOfUseKey = "gdpr_term_of_use_link";
  static constexpr const char* kPrivacyPolicyKey = "gdpr_privacy_policy_link";

  static inline Engine::Ptr<GdprPopup> instance;

  // Set in the template.
  Engine::Ptr<Engine::GameObject> releaseWindowWithAccept;
  Engine::Ptr<Engine::GameObject> releaseWindowWithClose;
  Engine::Ptr<Engine::GameObject> testWindowWithAccept;
  Engine::Ptr<Engine::GameObject> testWindowWithClose;
  // The text keys of the two links.
  std::vector<std::string> _urls{kTermOfUseKey, kPrivacyPolicyKey};

  // The on-demand consent.
  static void ShowPopup();
  // The popup, made from the template on first use; none when the application has no template.
  static Engine::Ptr<GdprPopup> getInstance();
  // The accept buttons' action: consent is given, stored, and the popup goes.
  void ClickAccept();
  // The link buttons' action. Only an http or https address is opened.
  static void OpenURL(const std::string& key);
  // The address a link key stands for: its remote text, else the fixed address of its kind.
  static std::string AddressFor(const std::string& key);
  static bool IsWebAddress(const std::string& address);

  static void ResetForNewRun() { instance.reset(); }
};
