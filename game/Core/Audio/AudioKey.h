#pragma once
// Every sound the game can play, by key. Saved data and authored tables store the numbers, so the
// values never change.
#include <cstdint>
#include <string>

namespace Audio {

enum class AudioKey : int32_t {
  None = 0,
  Music_Menu = 5,
  Music_City = 10,
  Music_Cafe = 11,
  Music_FoodTruck = 12,
  Music_CarService = 13,
  Music_BeautySalon = 14,
  Music_GasStation = 15,
  Music_PostOffice = 16,
  Music_Restaurant = 17,
  Music_ClothingFactory = 18,
  Music_NightClub = 19,
  Music_Street_Market = 20,
  Music_Cinema = 21,
  Music_Zoo = 22,
  Music_Hospital = 23,
  Music_RoyalCasino = 24,
  Music_Sport_Complex = 25,
  Music_GD_StartCemetery = 26,
  Ambient_City = 51,
  Ambient_CarService = 52,
  Ambient_BeautySalon = 53,
  Ambient_PostOffice = 54,
  UI_Button_Simple_1 = 101,
  UI_Button_Special_1 = 111,
  UI_Button_Switch_1 = 115,
  UI_Reveal_1 = 121,
  UI_Reveal_2 = 121,
  UI_Star_Collected = 131,
  Assistant_Spawn_1 = 351,
  Stuff_Visual_Changed_1 = 401,
  Stuff_Upgrade_Complete_1 = 405,
  Room_Building_1 = 451,
  Room_Build_Complete_1 = 455,
  Door_Open_1 = 501,
  Door_Open_2 = 502,
  Door_Garage_Open = 510,
  Money_Spend_1 = 601,
  Money_Pickup_1 = 611,
  Item_Collected_1 = 651,
  Item_Pickup_1 = 652,
  TrashBin_Open_1 = 701,
  Item_Destroy_1 = 710,
  Car_Wheel_Changed = 750,
  Car_SparkPlug_Changed = 751,
  Coocking_Grill = 801,
  Coocking_Sauce = 803,
  Coffee_Machine = 810,
  Cashier_1 = 815,
  Spend_Area_Spawn = 820,
  FootStep_Default_1 = 1001,
  FootStep_Default_2 = 1002,
  FootStep_Default_3 = 1003,
  FootStep_Default_4 = 1004,
  FootStep_Default_5 = 1005,
  FootStep_Default_6 = 1006,
};

// The key's name; a value shared by two names gives the first of them, an unknown value its number.
std::string ToString(AudioKey key);

enum class PitchType : int32_t { None = 1, Default = 2, Random = 3 };

enum class SoundType : int32_t { Default = 1, WorldSpace = 2, Mixed = 3 };

}  // namespace Audio
