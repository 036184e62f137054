/*
 * Keeps the consent flag in the player preferences; a missing key reads as 0, so a user who never
 * answered counts as not consenting.
 */
#include "sdk/GDPR/GdprManager.h"

#include "engine/data/PreferenceStore.h"
#include "sdk/GDPR/GdprPopup.h"

bool GdprManager::GetGDPRConsent() { return Engine::PlayerPrefs::GetInt(kConsentKey, 0) == 1; }

void GdprManager::SaveGDPRConsent(bool consent) {
  Engine::PlayerPrefs::SetInt(kConsentKey, consent ? 1 : 0);
  Engine::PlayerPrefs::Save();
}

void GdprManager::init() {
  GdprPopup::getInstance();
  if (!GetGDPRConsent()) GdprPopup::ShowPopup();
}
