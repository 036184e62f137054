#pragma once
// The advert manager, as far as the start-up needs it: its start and its ready flag.

namespace OrvantaSpace {

class OrvantaAds {
 public:
  // Set when the advert mediation SDK reports that it has initialised.
  static inline bool adsSdkInitialized = false;

  // Starts the advert manager. Until the mediation SDK is simulated, it reports itself ready at once.
  static void Init();
  static void ResetForNewRun() { adsSdkInitialized = false; }
};

}  // namespace OrvantaSpace
