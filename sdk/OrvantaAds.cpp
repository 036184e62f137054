#include "sdk/OrvantaAds.h"

namespace OrvantaSpace {

void OrvantaAds::Init() { adsSdkInitialized = true; }

}  // namespace OrvantaSpace
