#pragma once
// The SDK's own consent popup, shipped as the application resource "GdprPopup".
namespace Content {

void RegisterConsentPopup();

}  // namespace Content
