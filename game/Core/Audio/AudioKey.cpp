#include "game/Core/Audio/AudioKey.h"

namespace Audio {

std::string ToString(AudioKey key) {
  switch (key) {
    case AudioKey::None: return "None";
    case AudioKey::Music_Menu: return "Music_Menu";
    case AudioKey::Music_City: return "Music_City";
    case AudioKey::Music_Cafe: return "Music_Cafe";
    case AudioKey::Music_FoodTruck: return "Music_FoodTruck";
    case AudioKey::Music_CarService: return "Music_CarService";
    case AudioKey::Music_BeautySalon: return "Music_BeautySalon";
    case AudioKey::Music_GasStation: return "Music_GasStation";
    case AudioKey::Music_PostOffice: return "Music_PostOffice";
    case AudioKey::Music_Restaurant: return "Music_Restaurant";
    case AudioKey::Music_ClothingFactory: return "Music_ClothingFactory";
    case AudioKey::Music_NightClub: return "Music_NightClub";
    case AudioKey::Music_Street_Market: return "Music_Street_Market";
    case AudioKey::Music_Cinema: return "Music_Cinema";
    case AudioKey::Music_Zoo: return "Music_Zoo";
    case AudioKey::Music_Hospital: return "Music_Hospital";
    case AudioKey::Music_RoyalCasino: return "Music_RoyalCasino";
    case AudioKey::Music_Sport_Complex: return "Music_Sport_Complex";
    case AudioKey::Music_GD_StartCemetery: return "Music_GD_StartCemetery";
    case AudioKey::Ambient_City: return "Ambient_City";
    case AudioKey::Ambient_CarService: return "Ambient_CarService";
    case AudioKey::Ambient_BeautySalon: return "Ambient_BeautySalon";
    case AudioKey::Ambient_PostOffice: return "Ambient_PostOffice";
    case AudioKey::UI_Button_Simple_1: return "UI_Button_Simple_1";
    case AudioKey::UI_Button_Special_1: return "UI_Button_Special_1";
    case AudioKey::UI_Button_Switch_1: return "UI_Button_Switch_1";
    case AudioKey::UI_Reveal_1: return "UI_Reveal_1";
    case AudioKey::UI_Star_Collected: return "UI_Star_Collected";
    case AudioKey::Assistant_Spawn_1: return "Assistant_Spawn_1";
    case AudioKey::Stuff_Visual_Changed_1: return "Stuff_Visual_Changed_1";
    case AudioKey::Stuff_Upgrade_Complete_1: return "Stuff_Upgrade_Complete_1";
    case AudioKey::Room_Building_1: return "Room_Building_1";
    case AudioKey::Room_Build_Complete_1: return "Room_Build_Complete_1";
    case AudioKey::Door_Open_1: return "Door_Open_1";
    case AudioKey::Door_Open_2: return "Door_Open_2";
    case AudioKey::Door_Garage_Open: return "Door_Garage_Open";
    case AudioKey::Money_Spend_1: return "Money_Spend_1";
    case AudioKey::Money_Pickup_1: return "Money_Pickup_1";
    case AudioKey::Item_Collected_1: return "Item_Collected_1";
    case AudioKey::Item_Pickup_1: return "Item_Pickup_1";
    case AudioKey::TrashBin_Open_1: return "TrashBin_Open_1";
    case AudioKey::Item_Destroy_1: return "Item_Destroy_1";
    case AudioKey::Car_Wheel_Changed: return "Car_Wheel_Changed";
    case AudioKey::Car_SparkPlug_Changed: return "Car_SparkPlug_Changed";
    case AudioKey::Coocking_Grill: return "Coocking_Grill";
    case AudioKey::Coocking_Sauce: return "Coocking_Sauce";
    case AudioKey::Coffee_Machine: return "Coffee_Machine";
    case AudioKey::Cashier_1: return "Cashier_1";
    case AudioKey::Spend_Area_Spawn: return "Spend_Area_Spawn";
    case AudioKey::FootStep_Default_1: return "FootStep_Default_1";
    case AudioKey::FootStep_Default_2: return "FootStep_Default_2";
    case AudioKey::FootStep_Default_3: return "FootStep_Default_3";
    case AudioKey::FootStep_Default_4: return "FootStep_Default_4";
    case AudioKey::FootStep_Default_5: return "FootStep_Default_5";
    case AudioKey::FootStep_Default_6: return "FootStep_Default_6";
  }
  return std::to_string(static_cast<int32_t>(key));
}

}  // namespace Audio
