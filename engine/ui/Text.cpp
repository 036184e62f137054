/*
 * Parses rich text into one record per character, lays those records out in lines, and lets an
 * animator override single characters. Text caches each stage: setters call Changed to invalidate,
 * and const getters rebuild on demand, parsing first and then laying out for the current
 * rectangle. Layout works on copies of the parsed characters, so measuring doesn't disturb the
 * displayed result. TextAnimator writes overrides by character index into the Text it points at,
 * and asks for them to be cleared when it is disposed.
 */
#include "engine/ui/Text.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {

using Utf8::DecodeOne;
using Utf8::Append;

// Decides visibility only. Line breaking in Layout looks at plain spaces and tabs, so a no-break
// space is invisible but never a place to wrap.
bool IsWhite(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0 || c == 0x200B; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Unquote(std::string_view v) {
  // The length test keeps a lone quote character from counting as both its opening and closing
  // quote.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Succeeds only if the whole string is a number, so "12x" fails. The copy provides the terminating
// zero that strtof needs, and out may be written even on failure.
bool ParseFloat(std::string_view v, float& out) {
  std::string s(v);
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// Names accepted so that their tags vanish from the output; ApplyTag gives them no other effect.
bool IsStyleTag(std::string_view name) {
  static const char* kNames[] = {"b", "i", "u", "s", "mark", "font", "material", "align", "indent", "link", "nobr",
                                 "voffset", "cspace", "mspace", "line-height", "lowercase", "uppercase", "smallcaps",
                                 "allcaps", "style", "pos", "margin", "width", "rotate", "gradient", "strikethrough",
                                 "underline", "font-weight", "line-indent", "space"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

// Sizes and colours are stacks, so a closing tag returns to the enclosing value; an empty stack
// means the base value. sup and sub count nesting depth, while alpha is a single setting that
// doesn't nest.
struct ParseState {
  float baseSize;
  Color32 baseColor;
  std::vector<float> sizes;
  std::vector<Color32> colors;
  bool hasColor() const { return !colors.empty(); }
  int sup = 0, sub = 0;
  bool noparse = false;
  bool alphaSet = false;
  uint8_t alpha = 255;
};

// Applies one tag; false when it is not a tag this label knows (then it is shown as text).
bool ApplyTag(std::string_view body, ParseState& st, std::vector<TextCharacterInfo>& out, int sourceIndex);

TextCharacterInfo MakeChar(char32_t cp, int sourceIndex, const ParseState& st) {
  TextCharacterInfo c;
  c.character = cp;
  c.sourceIndex = sourceIndex;
  c.pointSize = st.sizes.empty() ? st.baseSize : st.sizes.back();
  c.hasTagColor = st.hasColor() || st.alphaSet;
  Color32 col = st.hasColor() ? st.colors.back() : st.baseColor;
  // The alpha tag replaces the alpha of whichever colour is in force, including one opened after
  // it.
  if (st.alphaSet) col.a = st.alpha;
  c.color = col;
  c.superscript = st.sup > 0;
  // Superscript wins when both are open, so a character is never both.
  c.subscript = st.sub > 0 && st.sup == 0;
  c.isVisible = !IsWhite(cp);
  return c;
}

bool ApplyTag(std::string_view body, ParseState& st, std::vector<TextCharacterInfo>& out, int sourceIndex) {
  if (body.empty()) return false;
  bool closing = body.front() == '/';
  std::string_view rest = closing ? body.substr(1) : body;
  size_t eq = rest.find('=');
  size_t sp = rest.find(' ');
  // A missing '=' or space gives npos, the largest value, so the minimum picks whichever comes
  // first or takes the whole tag. For "size=50%" the name is "size" and the value "50%".
  size_t nameEnd = std::min(eq, sp);
  std::string name = Lower(rest.substr(0, nameEnd));
  std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(rest.substr(eq + 1));

  // Inside noparse only its own closing tag is recognised; returning false makes the caller emit
  // any other tag as text.
  if (st.noparse) {
    if (closing && name == "noparse") {
      st.noparse = false;
      return true;
    }
    return false;
  }
  if (closing) {
    if (name == "color") {
      // A closing tag without an opener is still swallowed, leaving the state as it was.
      if (!st.colors.empty()) st.colors.pop_back();
      return true;
    }
    if (name == "size") {
      if (!st.sizes.empty()) st.sizes.pop_back();
      return true;
    }
    if (name == "sup") {
      if (st.sup > 0) --st.sup;
      return true;
    }
    if (name == "sub") {
      if (st.sub > 0) --st.sub;
      return true;
    }
    if (name == "alpha") {
      st.alphaSet = false;
      return true;
    }
    return IsStyleTag(name);
  }
  // Shorthand for a colour tag, such as <#ff0000>. It pushes on the same stack, so </color> ends
  // it.
  if (!body.empty() && body.front() == '#') {
    Color c;
    if (!TryParseHtmlString(body, c)) return false;
    st.colors.push_back(Color32(c));
    return true;
  }
  if (name == "br") {
    out.push_back(MakeChar(U'\n', sourceIndex, st));
    return true;
  }
  if (name == "noparse") {
    st.noparse = true;
    return true;
  }
  if (name == "color") {
    Color c;
    if (!TryParseHtmlString(value, c)) return false;
    st.colors.push_back(Color32(c));
    return true;
  }
  if (name == "alpha") {
    // Exactly '#' and two hex digits are expected: "#80" gives 128.
    if (value.size() != 3 || value.front() != '#') return false;
    char* end = nullptr;
    std::string hex(value.substr(1));
    long a = std::strtol(hex.c_str(), &end, 16);
    if (end != hex.c_str() + hex.size()) return false;
    st.alpha = static_cast<uint8_t>(a);
    st.alphaSet = true;
    return true;
  }
  if (name == "size") {
    // Percentages refer to the base size, signed values to the current one. With base 20, "150%"
    // pushes 30 and a nested "+4" then pushes 34. A value that fails to parse pushes nothing, and
    // the tag shows as text.
    float current = st.sizes.empty() ? st.baseSize : st.sizes.back();
    std::string_view v = value;
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v = v.substr(0, v.size() - 2);
    float n = 0.0f;
    if (!v.empty() && v.back() == '%') {
      if (!ParseFloat(v.substr(0, v.size() - 1), n)) return false;
      st.sizes.push_back(st.baseSize * n / 100.0f);
    } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
      if (!ParseFloat(v, n)) return false;
      st.sizes.push_back(current + n);
    } else {
      if (!ParseFloat(v, n)) return false;
      st.sizes.push_back(n);
    }
    return true;
  }
  if (name == "sup") {
    ++st.sup;
    return true;
  }
  if (name == "sub") {
    ++st.sub;
    return true;
  }
  if (name == "sprite") {
    // A sprite takes up one object replacement character, so it has an index and an advance like
    // any letter.
    TextCharacterInfo c = MakeChar(0xFFFC, sourceIndex, st);
    c.isSprite = true;
    c.isVisible = true;
    out.push_back(c);
    return true;
  }
  return IsStyleTag(name);
}

}  // namespace

std::vector<TextCharacterInfo> ParseRichText(std::string_view text, bool richText, float fontSize, const Color32& baseColor) {
  std::vector<TextCharacterInfo> out;
  ParseState st{fontSize, baseColor, {}, {}};
  size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      // A '<' opens a tag only if a '>' comes before the next '<'. In "a < b <i>c" the first one
      // is therefore plain text, and so is a tag that ApplyTag rejects.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        std::string_view body = text.substr(i + 1, close - i - 1);
        if (ApplyTag(body, st, out, static_cast<int>(i))) {
          i = close + 1;
          continue;
        }
      }
    }
    int at = static_cast<int>(i);
    char32_t cp = DecodeOne(text, i);
    // The CR is skipped and the LF that follows yields the break on the next pass; a lone CR
    // becomes a newline below.
    if (cp == U'\r' && i < text.size() && text[i] == '\n') continue;  // a CR LF pair is one break
    out.push_back(MakeChar(cp == U'\r' ? U'\n' : cp, at, st));
  }
  return out;
}

std::string StripRichTextTags(std::string_view text) {
  std::string out;
  // Size and colour are arbitrary here because only the characters are read. A br tag comes out as
  // a newline.
  for (const auto& c : ParseRichText(text, true, 1.0f, Color32(255, 255, 255, 255))) {
    if (c.isSprite) continue;
    Append(c.character, out);
  }
  return out;
}

// ---- Text ----

void Text::Changed() {
  // The value -1 marks a cached width as unset, since real widths aren't negative. Character
  // overrides are kept, so they apply to whatever now stands at the same index.
  parsedValid_ = false;
  laidOutWidth_ = -1.0f;
  preferredWidthCache_ = -1.0f;
  preferredHeightWidth_ = -1.0f;
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}
void Text::SetFont(std::shared_ptr<const FontAsset> font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}
void Text::SetRichText(bool v) {
  if (v == richText_) return;
  richText_ = v;
  Changed();
}
void Text::SetEnableWordWrapping(bool v) {
  if (v == wordWrapping_) return;
  wordWrapping_ = v;
  Changed();
}

const FontAsset& Text::Metrics() const {
  static const FontAsset kDefault{"Default", 0.5f, 1.2f, 0.5f};
  return font_ ? *font_ : kDefault;
}

void Text::EnsureParsed() const {
  if (parsedValid_) return;
  parsed_ = ParseRichText(text_, richText_, fontSize_, Color32(255, 255, 255, 255));
  parsedValid_ = true;
  // New characters make any earlier layout stale, even if the rectangle is unchanged.
  laidOutWidth_ = -1.0f;
}

int Text::characterCount() const {
  EnsureParsed();
  return static_cast<int>(parsed_.size());
}

std::string Text::GetParsedText() const {
  EnsureParsed();
  std::string out;
  for (const auto& c : parsed_) Append(c.character, out);
  return out;
}

// Fills in advance, line and position for each character of the caller's vector, and returns the
// widest line and the total height. A width of zero or less turns wrapping off. Positions come
// from laidOutRect_, not from the width argument, so callers that only measure use just the
// returned size.
Vector2 Text::Layout(std::vector<TextCharacterInfo>& chars, float width, int* lines) const {
  const FontAsset& f = Metrics();
  bool wrap = wordWrapping_ && width > 0.0f;
  std::vector<float> xs(chars.size(), 0.0f);
  int line = 0;
  float x = 0.0f;
  size_t lineStart = 0;
  long lastSpace = -1;
  for (size_t i = 0; i < chars.size(); ++i) {
    TextCharacterInfo& c = chars[i];
    float size = c.pointSize * ((c.superscript || c.subscript) ? f.scriptScale : 1.0f);
    c.advance = c.character == U'\n' ? 0.0f : size * f.advance;
    bool space = c.character == U' ' || c.character == U'\t';
    if (c.character == U'\n') {
      c.lineNumber = line;
      xs[i] = x;
      ++line;
      x = 0.0f;
      lineStart = i + 1;
      lastSpace = -1;
      continue;
    }
    // Spaces never start a new line; they hang over the edge. The small tolerance stops rounding
    // from wrapping text that fits exactly, and a line always takes at least one character,
    // however narrow the width.
    if (wrap && !space && x + c.advance > width + 1e-3f && i > lineStart) {
      if (lastSpace >= static_cast<long>(lineStart)) {
        ++line;
        x = 0.0f;
        // Moves the word begun after the last space down to the new line. With advance 10 and
        // width 40, the second b of "aa bb" would end at 50, so the first b is moved to x 0 and
        // the second follows at 10.
        for (size_t j = static_cast<size_t>(lastSpace) + 1; j < i; ++j) {
          chars[j].lineNumber = line;
          xs[j] = x;
          x += chars[j].advance;
        }
        lineStart = static_cast<size_t>(lastSpace) + 1;
      } else {
        // The line has no space to break at, so the word is split just before this character.
        ++line;
        x = 0.0f;
        lineStart = i;
      }
      lastSpace = -1;
    }
    c.lineNumber = line;
    xs[i] = x;
    x += c.advance;
    if (space) lastSpace = static_cast<long>(i);
  }
  // A final newline counts as opening another, empty line; empty text has none.
  int lineTotal = chars.empty() ? 0 : line + 1;
  if (lines) *lines = lineTotal;
  std::vector<float> widths(static_cast<size_t>(lineTotal), 0.0f);
  std::vector<float> heights(static_cast<size_t>(lineTotal), 0.0f);
  for (size_t i = 0; i < chars.size(); ++i) {
    auto l = static_cast<size_t>(chars[i].lineNumber);
    bool trailingWhite = chars[i].character == U' ' || chars[i].character == U'\t' || chars[i].character == U'\n';
    // A space adds to the width only through a visible character after it, so trailing spaces
    // don't shift centred or right-aligned lines.
    if (!trailingWhite) widths[l] = Mathf::Max(widths[l], xs[i] + chars[i].advance);
    // Uses the unscaled point size, so superscripts and subscripts don't make a line shorter. A
    // blank line gets its height from its own newline.
    heights[l] = Mathf::Max(heights[l], chars[i].pointSize * f.lineHeight);
  }
  // Only a line with no characters, such as the one after a final newline, is normally still zero
  // here; it takes the base font size.
  for (float& h : heights)
    if (h == 0.0f) h = fontSize_ * f.lineHeight;
  float maxWidth = 0.0f, totalHeight = 0.0f;
  for (float w : widths) maxWidth = Mathf::Max(maxWidth, w);
  for (float h : heights) totalHeight += h;

  // Positions inside the current rectangle, aligned.
  Rect area = laidOutRect_;
  // The alignment value is row times 3 plus column: 4 gives row 1 and column 1, so both factors
  // are 0.5 and the text is centred.
  int a = static_cast<int>(alignment_);
  float vAlign = static_cast<float>(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
  float hAlign = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  // y grows upwards. With an area 100 high and text 40 high, middle alignment starts 30 below the
  // top edge; text taller than the area overflows according to the same factor.
  float top = area.yMax() - (area.height - totalHeight) * vAlign;
  std::vector<float> lineTops(static_cast<size_t>(lineTotal), 0.0f);
  float y = top;
  for (int l = 0; l < lineTotal; ++l) {
    lineTops[static_cast<size_t>(l)] = y;
    y -= heights[static_cast<size_t>(l)];
  }
  for (size_t i = 0; i < chars.size(); ++i) {
    auto l = static_cast<size_t>(chars[i].lineNumber);
    float left = area.xMin() + (area.width - widths[l]) * hAlign;
    // Characters sit on the bottom of their line whatever their size, before any script shift.
    float base = lineTops[l] - heights[l];
    if (chars[i].superscript) base += chars[i].pointSize * 0.5f;
    if (chars[i].subscript) base -= chars[i].pointSize * 0.5f * f.scriptScale;
    chars[i].bottomLeft = Vector2(left + xs[i], base);
  }
  return Vector2(maxWidth, totalHeight);
}

const std::vector<TextCharacterInfo>& Text::characterInfo() const {
  EnsureParsed();
  Rect area;
  if (auto* rt = rectTransform()) area = rt->rect();
  if (laidOutWidth_ < 0.0f || !(area == laidOutRect_)) {
    // Set before the call because Layout reads it for positions. Any change of the rectangle, not
    // just of its width, leads to a new layout, which starts from a fresh copy of the parsed
    // characters.
    laidOutRect_ = area;
    laidOut_ = parsed_;
    Layout(laidOut_, area.width, &laidOutLines_);
    laidOutWidth_ = area.width;
  }
  return laidOut_;
}

int Text::lineCount() const {
  // Called for its side effect: it brings laidOutLines_ up to date.
  characterInfo();
  return laidOutLines_;
}

// The width is that of the unwrapped text and ignores the argument, while the height is for text
// wrapped at the given width.
Vector2 Text::GetPreferredValues(float width) const {
  EnsureParsed();
  auto copy = parsed_;
  float w = Layout(copy, 0.0f, nullptr).x;
  auto copy2 = parsed_;
  float h = Layout(copy2, width, nullptr).y;
  return Vector2(w, h);
}

float Text::preferredWidth() const {
  EnsureParsed();
  if (preferredWidthCache_ < 0.0f) {
    auto copy = parsed_;
    preferredWidthCache_ = Layout(copy, 0.0f, nullptr).x;
  }
  return preferredWidthCache_;
}

float Text::preferredHeight() const {
  EnsureParsed();
  float width = 0.0f;
  if (auto* rt = rectTransform()) width = rt->rect().width;
  // The cached height holds for one width only, so resizing the rectangle recomputes it.
  if (preferredHeightWidth_ != width) {
    auto copy = parsed_;
    preferredHeightCache_ = Layout(copy, width, nullptr).y;
    preferredHeightWidth_ = width;
  }
  return preferredHeightCache_;
}

// An explicit override beats a colour tag, which beats the graphic's own colour;
// overrideColorTags_ skips the tag step. An index outside the text gets the graphic's colour.
Color32 Text::CharacterColor(int index) const {
  EnsureParsed();
  if (index < 0 || index >= static_cast<int>(parsed_.size())) return Color32(color());
  if (const CharacterOverride* o = FindOverride(index); o && o->hasColor) return o->color;
  const auto& c = parsed_[static_cast<size_t>(index)];
  if (c.hasTagColor && !overrideColorTags_) {
    Color32 col = c.color;
    return col;
  }
  return Color32(color());
}

Text::CharacterOverride* Text::MutableOverride(int index) {
  if (index < 0 || index >= characterCount()) return nullptr;
  // Grows just far enough: index 5 on an empty list makes 6 entries. Growth may move the storage,
  // so use the returned pointer at once and don't keep it.
  if (overrides_.size() <= static_cast<size_t>(index)) overrides_.resize(static_cast<size_t>(index) + 1);
  return &overrides_[static_cast<size_t>(index)];
}

// Lookup that never grows the list; null means nothing was stored that far, and callers fall back
// to defaults.
const Text::CharacterOverride* Text::FindOverride(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= overrides_.size()) return nullptr;
  return &overrides_[static_cast<size_t>(index)];
}

// ---- TextAnimator ----

TextAnimator::TextAnimator(Text& text) : text_(&text) {}
TextAnimator::~TextAnimator() { Dispose(); }

int TextAnimator::characterCount() const {
  Text* t = text_.get();
  return (t && !disposed_) ? t->characterCount() : 0;
}

// Single entry point for the setters: null after disposal, without a text, or for a bad index, and
// only the last of these logs a warning.
Text::CharacterOverride* TextAnimator::Override(int index) {
  Text* t = text_.get();
  if (!t || disposed_) return nullptr;
  auto* o = t->MutableOverride(index);
  if (!o) Log::Warning("Text animator: character index " + std::to_string(index) + " is outside the text.", t);
  return o;
}

Color32 TextAnimator::GetCharColor(int index) const {
  Text* t = text_.get();
  return t ? t->CharacterColor(index) : Color32(255, 255, 255, 255);
}
void TextAnimator::SetCharColor(int index, const Color32& color) {
  if (auto* o = Override(index)) {
    // Without this flag CharacterColor would ignore the stored colour.
    o->hasColor = true;
    o->color = color;
  }
}
Vector3 TextAnimator::GetCharOffset(int index) const {
  Text* t = text_.get();
  const auto* o = t ? t->FindOverride(index) : nullptr;
  return o ? o->offset : Vector3(0.0f);
}
void TextAnimator::SetCharOffset(int index, const Vector3& offset) {
  if (auto* o = Override(index)) o->offset = offset;
}
Vector3 TextAnimator::GetCharRotation(int index) const {
  Text* t = text_.get();
  const auto* o = t ? t->FindOverride(index) : nullptr;
  return o ? o->rotation : Vector3(0.0f);
}
void TextAnimator::SetCharRotation(int index, const Vector3& eulerAngles) {
  if (auto* o = Override(index)) o->rotation = eulerAngles;
}
Vector3 TextAnimator::GetCharScale(int index) const {
  Text* t = text_.get();
  const auto* o = t ? t->FindOverride(index) : nullptr;
  // The neutral scale is one, whereas offset and rotation default to zero.
  return o ? o->scale : Vector3(1.0f);
}
void TextAnimator::SetCharScale(int index, const Vector3& scale) {
  if (auto* o = Override(index)) o->scale = scale;
}
void TextAnimator::ResetAllChars() {
  if (Text* t = text_.get(); t && !disposed_) t->ClearOverrides();
}
void TextAnimator::Dispose() {
  // Makes a second call harmless, such as the destructor running after an explicit Dispose.
  if (disposed_) return;
  disposed_ = true;
  life_->alive = false;
  if (Text* t = text_.get()) t->ClearOverrides();
}

}  // namespace Engine::UI
