#pragma once
// The price grades of offers, lowest first. The values live in saves and remote data.
namespace Core::IAP {

enum class IAPGrade { Grade_1 = 1, Grade_2 = 2, Grade_3 = 3, Grade_4 = 4, Grade_5 = 5, Grade_6 = 6 };

}  // namespace Core::IAP
