/*
 * Pins down the small attribute and placeholder types that authored data refers to. Compile-time
 * checks keep the placeholders empty, and the tests construct the attributes and read their public
 * fields back.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/Attributes/ColorUsageAttribute.h"
#include "game/Attributes/EditInTemplateOnlyAttribute.h"
#include "game/Attributes/FormatLikeBigNumberAttribute.h"
#include "game/Attributes/InterfaceFieldAttribute.h"
#include "game/Core/EditorHelpers/DataAssetResetEditor.h"
#include "game/Core/EditorHelpers/ProgressManagerPart.h"
#include "game/Core/EditorHelpers/ProgressManagerPartView.h"

namespace {

// Serves only as a target type whose identity the interface attribute has to carry.
struct IShown {
  virtual ~IShown() = default;
};

// Placeholders hold nothing, so authored data naming them loads into an empty object.
static_assert(std::is_empty_v<ProgressManagerPart>);
static_assert(std::is_empty_v<ProgressManagerPartView>);
static_assert(std::is_empty_v<Core::EditorHelpers::DataAssetResetEditor>);
static_assert(std::is_empty_v<Core::FormatLikeBigNumberAttribute>);

TEST(EditorMarkersTest, ColorUsageConstructorsFillWhatTheyName) {
  struct Case {
    ColorUsageAttribute attribute;
    bool showAlpha, hdr;
    std::string showAlphaGetter, hdrGetter;
  };
  // A getter name leaves its flag at the default, true for alpha and false for HDR. The rows with
  // bare literals also guard overload choice: a string literal converts to bool more readily than
  // to std::string, so without a fitting overload "UseAlpha" would silently become true and the
  // getter would stay empty.
  const std::vector<Case> cases = {
      {ColorUsageAttribute(false), false, false, "", ""},
      {ColorUsageAttribute("UseAlpha"), true, false, "UseAlpha", ""},
      {ColorUsageAttribute(false, true), false, true, "", ""},
      {ColorUsageAttribute(true, "UseHdr"), true, false, "", "UseHdr"},
      {ColorUsageAttribute("UseAlpha", true), true, true, "UseAlpha", ""},
      {ColorUsageAttribute(std::string("UseAlpha"), std::string("UseHdr")), true, false, "UseAlpha", "UseHdr"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.attribute.ShowAlpha, c.showAlpha);
    EXPECT_EQ(c.attribute.HDR, c.hdr);
    EXPECT_EQ(c.attribute.ShowAlphaGetter, c.showAlphaGetter);
    EXPECT_EQ(c.attribute.HDRGetter, c.hdrGetter);
    // The brightness and exposure limits are the same whichever constructor ran.
    EXPECT_EQ(c.attribute.MinBrightness, 0.0f);
    EXPECT_EQ(c.attribute.MaxBrightness, 8.0f);
    EXPECT_EQ(c.attribute.MinExposureValue, 0.125f);
    EXPECT_EQ(c.attribute.MaxExposureValue, 3.0f);
  }
}

TEST(EditorMarkersTest, FieldAttributesCarryTheirTargets) {
  EXPECT_EQ(InterfaceFieldAttribute::Of<IShown>().InterfaceType, std::type_index(typeid(IShown)));
  EXPECT_EQ(EditInTemplateOnlyAttribute().ObjectGetter, "");  // the component's own object
  EXPECT_EQ(EditInTemplateOnlyAttribute("Owner").ObjectGetter, "Owner");
}

}  // namespace
