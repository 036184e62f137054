#pragma once
// The rich text label, measured headlessly.
//
// Tags (when richText is on; an unknown or malformed tag is shown as typed):
//   <color=#RGB|#RRGGBB|#RRGGBBAA|name> ... </color>, the short form <#RRGGBB>, <alpha=#AA>,
//   <size=N> (points), <size=+N> / <size=-N> (relative to the current size), <size=N%>, </size>,
//   <sup> </sup>, <sub> </sub>, <b> <i> <u> <s> and their closings (no effect on measures),
//   <br> (a line break), <sprite=N> or <sprite name="x"> (one character), <noparse> ... </noparse>.
// Every character left after the tags is a rendered character: letters, spaces and line breaks
// alike, counted in code points of the UTF-8 text (characterCount).
//
// Deterministic font metric: every character advances `fontSize x font.advance` (0.5 em by
// default); a line is `largest size on the line x font.lineHeight` (1.2) tall; superscript and
// subscript characters are drawn at `font.scriptScale` (0.5) of the size, raised (or lowered) by
// half the size. Word wrapping breaks after the last space that fits, or inside a word longer than
// the line. The preferred width is the widest unwrapped line; the preferred height is the text's
// height wrapped to the current width.
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A font's metrics; like the other assets, shared and compared by identity.
struct FontAsset {
  std::string name;
  float advance = 0.5f;
  float lineHeight = 1.2f;
  float scriptScale = 0.5f;
  // The material the font draws with unless a text sets another.
  std::shared_ptr<Material> material;
};

enum class TextAlignment {
  TopLeft = 0, Top, TopRight,
  Left, Center, Right,
  BottomLeft, Bottom, BottomRight,
};

struct TextCharacterInfo {
  char32_t character = 0;
  // Position of the character's first byte in the source text.
  int sourceIndex = 0;
  Color32 color;
  // The tag colour applies instead of the label colour.
  bool hasTagColor = false;
  float pointSize = 0.0f;
  bool superscript = false;
  bool subscript = false;
  bool isSprite = false;
  // Letters, digits, marks and sprites; not spaces or line breaks.
  bool isVisible = false;
  int lineNumber = 0;
  // Lower-left corner in the label's own space, and the advance.
  Vector2 bottomLeft{0.0f};
  float advance = 0.0f;
};

// Parses rich text into rendered characters (no layout).
std::vector<TextCharacterInfo> ParseRichText(std::string_view text, bool richText, float fontSize, const Color32& baseColor);
// The text without its tags.
std::string StripRichTextTags(std::string_view text);

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  const std::shared_ptr<const FontAsset>& font() const { return font_; }
  void SetFont(std::shared_ptr<const FontAsset> font);
  const std::shared_ptr<Material>& fontSharedMaterial() const { return fontMaterial_; }
  void SetFontSharedMaterial(std::shared_ptr<Material> material) { fontMaterial_ = std::move(material); }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool v);
  bool enableWordWrapping() const { return wordWrapping_; }
  void SetEnableWordWrapping(bool v);
  // The label colour wins over colour tags.
  bool overrideColorTags() const { return overrideColorTags_; }
  void SetOverrideColorTags(bool v) { overrideColorTags_ = v; }
  // How many rendered characters are shown (typing effects); the count is unaffected.
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int n) { maxVisibleCharacters_ = n < 0 ? 0 : n; }

  // Rendered characters (tags excluded).
  int characterCount() const;
  std::string GetParsedText() const;
  // The characters laid out in the current rectangle.
  const std::vector<TextCharacterInfo>& characterInfo() const;
  int lineCount() const;
  // The size the text needs: unwrapped width, height at `width` (unlimited when not positive).
  Vector2 GetPreferredValues(float width = 0.0f) const;
  // The colour a character is drawn in now (animator override first).
  Color32 CharacterColor(int index) const;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  // Per-character state written by text animators.
  struct CharacterOverride {
    bool hasColor = false;
    Color32 color;
    Vector3 offset{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
  };
  // The override of a character (created on first write); null for an index outside the text.
  CharacterOverride* MutableOverride(int index);
  const CharacterOverride* FindOverride(int index) const;
  void ClearOverrides() { overrides_.clear(); }
  bool hasOverrides() const { return !overrides_.empty(); }

 private:
  void EnsureParsed() const;
  // Lays out into `width` (no wrapping when <= 0); returns the total size.
  Vector2 Layout(std::vector<TextCharacterInfo>& chars, float width, int* lines) const;
  const FontAsset& Metrics() const;
  void Changed();

  std::string text_;
  float fontSize_ = 36.0f;
  std::shared_ptr<const FontAsset> font_;
  std::shared_ptr<Material> fontMaterial_;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool richText_ = true;
  bool wordWrapping_ = true;
  bool overrideColorTags_ = false;
  int maxVisibleCharacters_ = INT_MAX;

  mutable bool parsedValid_ = false;
  mutable std::vector<TextCharacterInfo> parsed_;
  mutable std::vector<TextCharacterInfo> laidOut_;
  mutable float laidOutWidth_ = -1.0f;
  mutable Rect laidOutRect_;
  mutable int laidOutLines_ = 0;
  mutable float preferredWidthCache_ = -1.0f;
  mutable float preferredHeightWidth_ = -1.0f;
  mutable float preferredHeightCache_ = 0.0f;
  std::vector<CharacterOverride> overrides_;
};

// Reads and sets colour, offset, rotation and scale per rendered character of one label.
// Disposing (or destroying the animator) drops every override, so the label draws plainly again.
// Indexes outside the current characters are ignored (getters answer the neutral value).
class TextAnimator {
 public:
  explicit TextAnimator(Text& text);
  ~TextAnimator();
  TextAnimator(const TextAnimator&) = delete;
  TextAnimator& operator=(const TextAnimator&) = delete;

  Text* target() const { return text_.get(); }
  bool disposed() const { return disposed_; }
  // Dead once disposed or destroyed: tweens of its characters guard on it.
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }
  // The label's rendered characters now.
  int characterCount() const;

  Color32 GetCharColor(int index) const;
  void SetCharColor(int index, const Color32& color);
  Vector3 GetCharOffset(int index) const;
  void SetCharOffset(int index, const Vector3& offset);
  Vector3 GetCharRotation(int index) const;
  void SetCharRotation(int index, const Vector3& eulerAngles);
  Vector3 GetCharScale(int index) const;
  void SetCharScale(int index, const Vector3& scale);
  void ResetAllChars();
  void Dispose();

 private:
  Text::CharacterOverride* Override(int index);
  Ptr<Text> text_;
  bool disposed_ = false;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace Engine::UI
