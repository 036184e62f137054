/*
 * Gives each location a fixed number, a name for logs and a parser that accepts either form. The
 * three parts depend on each other: TryParseLocationKey has no table of its own and finds names by
 * calling ToString on every number from 0 up to Helicopter. A new location therefore needs an
 * enumerator, a case in ToString and a number within that range before remote text can name it.
 */
#pragma once
// The locations and businesses of the game. Saved data and remote configuration store the numbers,
// so values never change; values not listed do not exist.
#include <string>

#include "game/Core/Businesses/RemoteTableText.h"

// The numbers are sparse, so an int read from a save or a table can be cast to a value that has no
// enumerator. The fixed underlying type keeps such a cast well defined, and ToString then writes
// the number.
enum class LocationKey : int {
  // Also the default of location fields elsewhere, and a valid parse result: both "0" and "None"
  // succeed and give this value.
  None = 0,
  CT_City = 1,
  Character_Selection = 2,
  H1_HotDog_Truck = 5,
  C1_Coffee_House = 10,
  GS_Gas_Station = 15,
  BR_Bridge = 20,
  CS_Car_Service = 25,
  BS_Beauty_Salon = 30,
  PO_Post_Office = 35,
  CF_Clothing_Factory = 40,
  RS_Restaurant = 45,
  // Part_2 has the lower number, so numeric order must not be taken for the order in the names.
  Z1_Zoo_Part_2 = 50,
  Z1_Zoo_Part_1 = 55,
  CN_Cinema = 60,
  HS_Hospital = 65,
  SM_StreetMarket = 70,
  NC_NightClub = 75,
  SC_SportComplex = 80,
  RC_RoyalCasino = 85,
  JS_JewerlyStore = 90,
  AS_ArtStudio = 95,
  SF_SweetsFactory = 100,
  AP_AmusementPark = 105,
  AC_Arcade_Center = 110,
  PC_PetCenter = 115,
  UN_University = 120,
  GD_SC_StartCemetery = 125,
  GD_FN_ForgottenNecropolis = 130,
  // The placeholder entries are full members: "135" and "PlaceholderLocation_135" both parse to
  // this value.
  PlaceholderLocation_135 = 135,
  PlaceholderLocation_140 = 140,
  PlaceholderLocation_145 = 145,
  PlaceholderLocation_150 = 150,
  PlaceholderLocation_155 = 155,
  PlaceholderLocation_160 = 160,
  PlaceholderLocation_165 = 165,
  PlaceholderLocation_170 = 170,
  PlaceholderLocation_175 = 175,
  PlaceholderLocation_180 = 180,
  PlaceholderLocation_185 = 185,
  PlaceholderLocation_190 = 190,
  PlaceholderLocation_195 = 195,
  PlaceholderLocation_200 = 200,
  PlaceholderLocation_205 = 205,
  PlaceholderLocation_210 = 210,
  PlaceholderLocation_215 = 215,
  PlaceholderLocation_220 = 220,
  PlaceholderLocation_225 = 225,
  PlaceholderLocation_230 = 230,
  PlaceholderLocation_235 = 235,
  PlaceholderLocation_240 = 240,
  PlaceholderLocation_245 = 245,
  PlaceholderLocation_250 = 250,
  // The highest number, and so the upper bound of the parser's loop. An enumerator above 1000
  // would be out of the parser's reach unless that bound moved too.
  Helicopter = 1000,
};

// The enumerator's own name, as logs show a location; a number that names no location is written
// as the number.
inline std::string ToString(LocationKey key) {
  // There is no default case, which lets compilers that check enum switches report a missing one.
  // A forgotten case still compiles, but ToString then returns digits and the parser treats the
  // location as nonexistent.
  switch (key) {
    case LocationKey::None: return "None";
    case LocationKey::CT_City: return "CT_City";
    case LocationKey::Character_Selection: return "Character_Selection";
    case LocationKey::H1_HotDog_Truck: return "H1_HotDog_Truck";
    case LocationKey::C1_Coffee_House: return "C1_Coffee_House";
    case LocationKey::GS_Gas_Station: return "GS_Gas_Station";
    case LocationKey::BR_Bridge: return "BR_Bridge";
    case LocationKey::CS_Car_Service: return "CS_Car_Service";
    case LocationKey::BS_Beauty_Salon: return "BS_Beauty_Salon";
    case LocationKey::PO_Post_Office: return "PO_Post_Office";
    case LocationKey::CF_Clothing_Factory: return "CF_Clothing_Factory";
    case LocationKey::RS_Restaurant: return "RS_Restaurant";
    case LocationKey::Z1_Zoo_Part_2: return "Z1_Zoo_Part_2";
    case LocationKey::Z1_Zoo_Part_1: return "Z1_Zoo_Part_1";
    case LocationKey::CN_Cinema: return "CN_Cinema";
    case LocationKey::HS_Hospital: return "HS_Hospital";
    case LocationKey::SM_StreetMarket: return "SM_StreetMarket";
    case LocationKey::NC_NightClub: return "NC_NightClub";
    case LocationKey::SC_SportComplex: return "SC_SportComplex";
    case LocationKey::RC_RoyalCasino: return "RC_RoyalCasino";
    case LocationKey::JS_JewerlyStore: return "JS_JewerlyStore";
    case LocationKey::AS_ArtStudio: return "AS_ArtStudio";
    case LocationKey::SF_SweetsFactory: return "SF_SweetsFactory";
    case LocationKey::AP_AmusementPark: return "AP_AmusementPark";
    case LocationKey::AC_Arcade_Center: return "AC_Arcade_Center";
    case LocationKey::PC_PetCenter: return "PC_PetCenter";
    case LocationKey::UN_University: return "UN_University";
    case LocationKey::GD_SC_StartCemetery: return "GD_SC_StartCemetery";
    case LocationKey::GD_FN_ForgottenNecropolis: return "GD_FN_ForgottenNecropolis";
    case LocationKey::PlaceholderLocation_135: return "PlaceholderLocation_135";
    case LocationKey::PlaceholderLocation_140: return "PlaceholderLocation_140";
    case LocationKey::PlaceholderLocation_145: return "PlaceholderLocation_145";
    case LocationKey::PlaceholderLocation_150: return "PlaceholderLocation_150";
    case LocationKey::PlaceholderLocation_155: return "PlaceholderLocation_155";
    case LocationKey::PlaceholderLocation_160: return "PlaceholderLocation_160";
    case LocationKey::PlaceholderLocation_165: return "PlaceholderLocation_165";
    case LocationKey::PlaceholderLocation_170: return "PlaceholderLocation_170";
    case LocationKey::PlaceholderLocation_175: return "PlaceholderLocation_175";
    case LocationKey::PlaceholderLocation_180: return "PlaceholderLocation_180";
    case LocationKey::PlaceholderLocation_185: return "PlaceholderLocation_185";
    case LocationKey::PlaceholderLocation_190: return "PlaceholderLocation_190";
    case LocationKey::PlaceholderLocation_195: return "PlaceholderLocation_195";
    case LocationKey::PlaceholderLocation_200: return "PlaceholderLocation_200";
    case LocationKey::PlaceholderLocation_205: return "PlaceholderLocation_205";
    case LocationKey::PlaceholderLocation_210: return "PlaceholderLocation_210";
    case LocationKey::PlaceholderLocation_215: return "PlaceholderLocation_215";
    case LocationKey::PlaceholderLocation_220: return "PlaceholderLocation_220";
    case LocationKey::PlaceholderLocation_225: return "PlaceholderLocation_225";
    case LocationKey::PlaceholderLocation_230: return "PlaceholderLocation_230";
    case LocationKey::PlaceholderLocation_235: return "PlaceholderLocation_235";
    case LocationKey::PlaceholderLocation_240: return "PlaceholderLocation_240";
    case LocationKey::PlaceholderLocation_245: return "PlaceholderLocation_245";
    case LocationKey::PlaceholderLocation_250: return "PlaceholderLocation_250";
    case LocationKey::Helicopter: return "Helicopter";
  }
  // Reached by a value without an enumerator: 46 gives "46". The parser relies on this to tell
  // gaps from locations.
  return std::to_string(static_cast<int>(key));
}

// A location written by its name or its number, as remote tables give it (surrounding white space
// allowed); false for a text that names no location.
inline bool TryParseLocationKey(std::string text, LocationKey& out) {
  // Trimming comes first because the tests below compare the whole text, and a leftover space
  // would fail both the digit test and the name match.
  text = Core::Businesses::RemoteTableText::Trim(std::move(text));
  if (text.empty()) return false;
  // Stays true only if each character is a digit, apart from a minus sign in front. A negative
  // text such as "-5" is thus treated as a number, and matches nothing because the loop starts at
  // 0.
  bool digits = true;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-')) digits = false;
  // Tries up to 1001 numbers and builds strings for each, which suits reading tables but is costly
  // in code that runs every frame.
  for (int v = 0; v <= static_cast<int>(LocationKey::Helicopter); ++v) {
    const auto key = static_cast<LocationKey>(v);
    const std::string name = ToString(key);
    if (name == std::to_string(v)) continue;  // no location has this number
    // The comparison is exact, so case matters and "045" does not match 45. "RS_Restaurant" and
    // "45" both match when v is 45, while "46" is skipped above as a gap.
    if (digits ? text == std::to_string(v) : text == name) {
      // Written only on a match; after a false result the caller's variable keeps its earlier
      // value.
      out = key;
      return true;
    }
  }
  return false;
}
