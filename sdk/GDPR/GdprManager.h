#pragma once
// The user's answer to the SDK's own consent popup, kept under "GDPRConsent" (1 = given), and the
// two fixed addresses its links fall back on.
#include <string>

// The publisher's terms-of-use and privacy-policy pages are settings of the build
// (-DORVANTA_GDPR_TERMS_OF_USE_URL="...", -DORVANTA_GDPR_PRIVACY_POLICY_URL="..."); the placeholders
// serve development builds and tests.
#ifndef ORVANTA_GDPR_TERMS_OF_USE_URL
#define ORVANTA_GDPR_TERMS_OF_USE_URL "https://orvanta.invalid/terms-of-use"
#endif
#ifndef ORVANTA_GDPR_PRIVACY_POLICY_URL
#define ORVANTA_GDPR_PRIVACY_POLICY_URL "https://orvanta.invalid/privacy-policy"
#endif

class GdprManager {
 public:
  static constexpr const char* kConsentKey = "GDPRConsent";
  static inline const std::string gdprTermOfUseLink = ORVANTA_GDPR_TERMS_OF_USE_URL;
  static inline const std::string gdprPrivacyPolicyLink = ORVANTA_GDPR_PRIVACY_POLICY_URL;

  // Stored as 1 or 0 and flushed at once.
  static bool gdprConsent() { return GetGDPRConsent(); }
  static void SetGdprConsent(bool consent) { SaveGDPRConsent(consent); }
  static bool GetGDPRConsent();
  static void SaveGDPRConsent(bool consent);

  // Shows the own popup unless consent was given.
  static void init();
};
