#pragma once
// The SDK's hub: its start-up flags, the game's remote configuration and the app token.
#include <string>

#include "sdk/RemoteGameConfig.h"

namespace OrvantaSpace {

class OrvantaManager {
 public:
  // False until the SDK's own start-up sequence has run; the game only reads it.
  static inline bool initialized = false;
  static inline RemoteGameConfig remoteConfig;

  // The publisher app token: a build setting with a placeholder default. It is sent only in the
  // Authorization header and never logged.
  static const std::string& appToken();
  static void SetAppToken(std::string token);

  // Back to a fresh application (tests and a restarted game).
  static void ResetForNewRun();
};

class OrvantaAds {
 public:
  // Set when the advert mediation SDK reports that it has initialised.
  static inline bool adsSdkInitialized = false;
};

class OrvantaServerManager {
 public:
  struct OrvantaServerTime {
    int ts_int = -1;
    ENGINE_JSON_FIELDS(OrvantaServerTime, ts_int)
  };

  // The publisher's base address ("https://host"); tests point it at a loopback server.
  static const std::string& host();
  static void SetHost(std::string host);
  // Whether a request to this address may carry the app token: HTTPS, or this machine's loopback
  // interface (tests). Anything else would send the token in the clear.
  static bool MayCarryToken(const std::string& url);

  // Blocking GET of the info endpoint with the bearer token and a 3 s time-out: Unix seconds,
  // or -1 when the request fails or the reply does not parse.
  static int GetServerTime();
};

}  // namespace OrvantaSpace
