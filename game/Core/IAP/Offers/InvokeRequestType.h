#pragma once
// Why an offer asks to start: at start-up or during play.
namespace Core::IAP {

enum class InvokeRequestType { None = 0, OnStart = 1, General = 2 };

}  // namespace Core::IAP
