/*
 * Lays out a label in its transform's rectangle and builds its quads. Most setters store a value
 * and mark the layout and vertices dirty; Relayout does the work on demand, so the queries that
 * call it answer for the current text without waiting for a draw. It parses the text, chooses a
 * scale and narrowing and counts the visible lines; Place turns these into pen positions and
 * BuildMesh into quads. Layout is in local units, while glyphs are rasterised in window pixels and
 * divided back by the pixel scale. The font library's generation tells both stages when their
 * results are out of date.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Font.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
std::vector<Ref<Sprite>>& DefaultSprites() {
    static std::vector<Ref<Sprite>> list;
    return list;
}
// Blank characters keep their advance but get no quad. 0x3000 is the full-width space used in East
// Asian text.
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == 0x3000; }
}  // namespace

void DescribeEnum(EnumFields<HorizontalOverflow>& e) {
    e("Wrap", HorizontalOverflow::Wrap)("Overflow", HorizontalOverflow::Overflow);
}
void DescribeEnum(EnumFields<VerticalOverflow>& e) {
    e("Truncate", VerticalOverflow::Truncate)("Overflow", VerticalOverflow::Overflow);
}

void Text::Describe(Fields<Text>& f) {
    f.Base<Graphic>().Name("Text");
    f.Add("text", &Text::_text);
    f.Add("font", &Text::_font);
    f.Add("fontSize", &Text::_fontSize);
    f.Add("alignment", &Text::_alignment);
    f.Add("lineSpacing", &Text::_lineSpacing);
    f.Add("richText", &Text::_richText);
    f.Add("horizontalOverflow", &Text::_horizontalOverflow);
    f.Add("verticalOverflow", &Text::_verticalOverflow);
    f.Add("bestFit", &Text::_bestFit);
    f.Add("minSize", &Text::_minSize);
    f.Add("maxSize", &Text::_maxSize);
    f.Add("outlineColor", &Text::_outlineColor);
    f.Add("outlineWidth", &Text::_outlineWidth);
    f.Add("rightToLeft", &Text::_rightToLeft);
    f.Add("sprites", &Text::_sprites);
    f.Add("spriteScale", &Text::_spriteScale);
    f.Add("condense", &Text::_condense);
}

namespace {
// Sets a field that shapes the layout; false when it already held the value.
template <class T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

void Text::SetText(std::string text) {
    if (!Change(_text, std::move(text))) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetFontSize(float size) {
    if (!Change(_fontSize, size)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetAlignment(Alignment a) {
    if (!Change(_alignment, a)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetSpriteScale(float scale) {
    if (!Change(_spriteScale, scale)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    if (!Change(_horizontalOverflow, o)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalOverflow o) {
    if (!Change(_verticalOverflow, o)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}
void Text::SetRightToLeft(bool on) {
    if (!Change(_rightToLeft, on)) return;
    _layoutDirty = true;
    SetVerticesDirty();
}

void Text::SetFont(Font* font) {
    if (_font == font) return;
    _font = font;
    _layoutDirty = true;
    SetVerticesDirty();
}

Font* Text::GetFont() const {
    Font* f = _font.Get();
    return f ? f : Font::Default();
}

void Text::SetBestFit(bool on, float minSize, float maxSize) {
    _bestFit = on;
    _minSize = minSize;
    // A maximum below the minimum is raised to it, so the size search starts with a valid range.
    _maxSize = std::max(minSize, maxSize);
    _layoutDirty = true;
    SetVerticesDirty();
}

void Text::SetCondense(float fraction) {
    // Capped at 0.9 because Relayout divides by one minus this; the layout box thus grows at most
    // tenfold.
    if (!Change(_condense, std::clamp(fraction, 0.f, 0.9f))) return;
    _layoutDirty = true;
    SetVerticesDirty();
}

// The outline takes no part in the layout, so the mesh alone is rebuilt.
void Text::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    SetVerticesDirty();
}

void Text::SetSprites(std::vector<Ref<Sprite>> sprites) {
    _sprites = std::move(sprites);
    _layoutDirty = true;
    SetVerticesDirty();
}

void Text::SetDefaultSprites(std::vector<Ref<Sprite>> sprites) { DefaultSprites() = std::move(sprites); }

// Finds a sprite by index or by name, in the label's own list or, when that is empty, the shared
// one. Null when the index is out of range or no name matches.
Sprite* Text::SpriteFor(const RichChar& c) const {
    const auto& list = _sprites.empty() ? DefaultSprites() : _sprites;
    if (c.sprite >= 0) return size_t(c.sprite) < list.size() ? list[size_t(c.sprite)].Get() : nullptr;
    if (c.spriteName < 0 || size_t(c.spriteName) >= _parsed.spriteNames.size()) return nullptr;
    const std::string& name = _parsed.spriteNames[size_t(c.spriteName)];
    for (auto& ref : list) {
        Sprite* s = ref.Get();
        if (!s) continue;
        const std::string& full = s->AssetName();
        // A name matches the full asset name or its part after the last slash, so "gold" finds
        // "icons/gold". The first match in the list wins.
        size_t slash = full.rfind('/');
        if (full == name || (slash != std::string::npos && full.compare(slash + 1, std::string::npos, name) == 0))
            return s;
    }
    return nullptr;
}

TextLayoutOptions Text::Options(float scale, float wrap) const {
    TextLayoutOptions o;
    o.fontSize = _fontSize;
    o.lineSpacing = _lineSpacing;
    o.wrapWidth = wrap;
    o.sizeScale = scale;
    o.spriteAspect = [this](const RichChar& c) {
        Sprite* s = SpriteFor(c);
        // A sprite that is missing or has no height is measured as a square. A 64 by 32 sprite at
        // scale 1.5 gives 2 * 1.5 = 3.
        return (s && s->rect.height > 0 ? s->rect.width / s->rect.height : 1.f) * _spriteScale;
    };
    return o;
}

bool Text::Fits(const TextLayout& layout, Rect r) const {
    // The 0.01 here and below absorbs float rounding, so text that exactly fills the box still
    // fits.
    if (layout.Height() > r.height + 0.01f) return false;
    // A name cut in two reads worse than a smaller one.
    if (layout.BrokeAWord()) return false;
    // When wrapping, the wrap width already limits the lines, so width is tested just for text
    // that may overflow.
    return _horizontalOverflow == HorizontalOverflow::Wrap || layout.Width() <= r.width + 0.01f;
}

// Rebuilds the parsed text, layout, scale, narrowing and visible line count, but only when a
// setter marked them dirty, the rectangle changed size or the font generation moved. Code that
// reads any of these must call it first.
void Text::Relayout() {
    Rect r = GetTransform()->LocalRect();
    glm::vec2 size{r.width, r.height};
    if (!_layoutDirty && size == _layoutSize && _layoutGeneration == FontLibrary::Generation()) return;
    _layoutDirty = false;
    _layoutSize = size;
    _layoutGeneration = FontLibrary::Generation();
    _parsed = RichText::Parse(_text, _richText);
    // Reset before the chain is asked for, so a label without fonts reports no lines and neutral
    // scales instead of values from an earlier layout.
    _appliedScale = 1;
    _narrowing = 1;
    _visibleLines = 0;
    platform::Font* chain = GetFont()->Chain();
    if (!chain) {
        _layout = TextLayout();
        return;
    }
    // Zero means no wrapping, so a box of no width passes a tiny positive value to stay in wrap
    // mode.
    float wrap = _horizontalOverflow == HorizontalOverflow::Wrap ? std::max(r.width, 0.001f) : 0;
    bool condensedFit = false;
    // The sizes tried below become scales by dividing by _fontSize, which must therefore be above
    // zero.
    if (_bestFit && _fontSize > 0) {
        // The largest whole size from `lo` to `hi` whose layout fits `box`
        // wrapped at `at`, by halving the range; `lo - 1` when none does.
        auto largestFitting = [&](int lo, int hi, const Rect& box, float at) {
            // Relies on smaller sizes fitting whenever a larger one does. From 10 to 40 it tries
            // 25; if that fits it goes on with 26 to 40 and tries 33; if that fails, 26 to 32
            // remain.
            int best = lo - 1;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                _layout.Build(_parsed, *chain, Options(float(mid) / _fontSize, at));
                if (Fits(_layout, box)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            return best;
        };
        // Limits round inward to whole sizes: 10.5 and 20.5 search 11 to 20. If none fits, the
        // smallest is used anyway and the overflow rules deal with the rest.
        const int smallest = int(std::ceil(std::max(1.f, _minSize)));
        const int largest = int(std::floor(std::max(_minSize, _maxSize)));
        const int best = std::max(smallest, largestFitting(smallest, largest, r, wrap));
        _appliedScale = float(best) / _fontSize;
        // Short of the largest size, a narrower drawing of the letters may
        // fit a larger one: laid out in a box as much wider as the letters
        // may be narrowed, then drawn narrowed to the real box.
        if (_condense > 0 && best < largest) {
            // With _condense at 0.2 this is 1.25, so a box 200 wide is laid out as 250. If the
            // lines come out 240 wide, the narrowing is 200 / 240, about 0.83, within the
            // permitted fifth.
            const float widest = 1 / (1 - _condense);
            Rect wide = r;
            wide.width = r.width * widest;
            const float wideWrap = wrap > 0 ? wrap * widest : 0;
            const int condensed = largestFitting(best + 1, largest, wide, wideWrap);
            // The search began at best + 1, so it returns best itself when no larger size fits,
            // and the plain layout stands.
            if (condensed > best) {
                _appliedScale = float(condensed) / _fontSize;
                // The search leaves _layout at the last size it tried, which need not be the one
                // chosen, so it is built again.
                _layout.Build(_parsed, *chain, Options(_appliedScale, wideWrap));
                // Capped at 1 so that short lines are not stretched to fill the box.
                _narrowing = std::min(1.f, r.width / std::max(_layout.Width(), 0.001f));
                condensedFit = true;
            }
        }
    }
    if (!condensedFit) _layout.Build(_parsed, *chain, Options(_appliedScale, wrap));
    FinishLayout(r);
}

void Text::FinishLayout(Rect r) {
    const auto& lines = _layout.Lines();
    if (_verticalOverflow == VerticalOverflow::Overflow) {
        _visibleLines = lines.size();
    } else {
        float used = 0;
        while (_visibleLines < lines.size() && used + lines[_visibleLines].height <= r.height + 0.01f)
            used += lines[_visibleLines++].height;
    }
}

// The returned list is a member refilled on each call, so a caller that needs it longer must copy
// it.
const std::vector<TextLine>& Text::Lines() {
    Relayout();
    _visible.assign(_layout.Lines().begin(), _layout.Lines().begin() + long(_visibleLines));
    return _visible;
}

std::string Text::LineText(size_t line) {
    Relayout();
    if (line >= _visibleLines) return {};
    const TextLine& l = _layout.Lines()[line];
    std::u32string cps;
    for (size_t i = l.first; i < l.first + l.count; ++i) {
        const RichChar& c = _parsed.chars[i];
        cps.push_back(c.IsSprite() ? char32_t(0xFFFC) : c.code);
    }
    return utf8::Encode(cps);
}

float Text::AppliedFontSize() {
    Relayout();
    return _fontSize * _appliedScale;
}

float Text::AppliedNarrowing() {
    Relayout();
    return _narrowing;
}

// Measures at the set font size, without best fit and without touching the cached layout. The
// width is that of the unwrapped text even when wrapping applies; wrapping at the transform's
// present width changes the height alone.
glm::vec2 Text::PreferredSize() {
    platform::Font* chain = GetFont()->Chain();
    if (!chain) return {0, 0};
    RichText parsed = RichText::Parse(_text, _richText);
    TextLayout free;
    std::swap(parsed, _parsed);  // sprite names resolve against the text measured
    free.Build(_parsed, *chain, Options(1, 0));
    glm::vec2 out{free.Width(), free.Height()};
    if (_horizontalOverflow == HorizontalOverflow::Wrap) {
        float width = GetTransform()->Size().x;
        if (width > 0 && width < free.Width()) {
            TextLayout wrapped;
            wrapped.Build(_parsed, *chain, Options(1, width));
            out.y = wrapped.Height();
        }
    }
    // Puts back the parse that the cached layout's character indexes refer to.
    std::swap(parsed, _parsed);
    return out;
}

// Gives the left edge and baseline of each character on the visible lines, in local units with y
// pointing up. Newlines get no entry, so use the stored index, not the position in `out`, to reach
// the character.
void Text::Place(std::vector<Placed>& out) {
    Relayout();
    out.clear();
    Rect r = GetTransform()->LocalRect();
    const auto& lines = _layout.Lines();
    const auto& adv = _layout.Advances();
    float total = 0;
    for (size_t i = 0; i < _visibleLines; ++i) total += lines[i].height;
    // Spare height is shared out by alignment. In a box from 0 to 100 with 40 of text, AlignY 0.5
    // puts the top at 100 - 60 * 0.5 = 70, leaving 30 above and below; AlignY 1 puts it at 100.
    float top = r.y + r.height - (r.height - total) * (1 - AlignY(_alignment));
    for (size_t li = 0; li < _visibleLines; ++li) {
        const TextLine& l = lines[li];
        float baseline = top - l.ascent;
        const float width = l.width * _narrowing;
        float x0 = r.x + (r.width - width) * AlignX(_alignment);
        float pen = _rightToLeft ? x0 + width : x0;
        for (size_t i = l.first; i < l.first + l.count; ++i) {
            if (_parsed.chars[i].code == '\n' && !_parsed.chars[i].IsSprite()) continue;
            if (_rightToLeft) {
                // Right to left, the pen starts at the line's right edge and steps back before
                // placing, so the stored position is still the character's left edge.
                pen -= adv[i] * _narrowing;
                out.push_back({i, pen, baseline});
            } else {
                out.push_back({i, pen, baseline});
                pen += adv[i] * _narrowing;
            }
        }
        top -= l.height;
    }
}

std::vector<float> Text::CharacterLefts() {
    std::vector<Placed> placed;
    Place(placed);
    std::vector<float> out;
    out.reserve(placed.size());
    for (auto& p : placed) out.push_back(p.left);
    return out;
}

bool Text::MeshStale() const {
    if (_builtGeneration != FontLibrary::Generation()) return true;
    Transform* t = GetTransform();
    Camera* cam = Camera::Main();
    float camSize = cam ? cam->OrthographicSize() : 5.4f;
    // The orthographic size is half the view's height, hence the 2. An unscaled label in a window
    // 1080 high with a size of 5.4 gets 1080 / 10.8 = 100 pixels per unit.
    float scale = glm::length(glm::vec3(t->LocalToWorld()[0])) * float(Screen::Height()) / (2 * camSize);
    return std::abs(scale - _builtPixelScale) > 0.001f * std::max(scale, 1e-6f);
}

void Text::BuildMesh(MeshBuilder& mesh) {
    Transform* t = GetTransform();
    Camera* cam = Camera::Main();
    float camSize = cam ? cam->OrthographicSize() : 5.4f;
    // Window pixels per local unit: glyphs are rasterised at the size shown.
    float s = glm::length(glm::vec3(t->LocalToWorld()[0])) * float(Screen::Height()) / (2 * camSize);
    // Recorded before the early returns, so a label that draws nothing is not reported stale until
    // the scale or generation changes.
    _builtPixelScale = s;
    _builtGeneration = FontLibrary::Generation();
    // Glyph sizes are divided by this scale below.
    if (s <= 0) return;
    platform::Font* chain = GetFont()->Chain();
    if (!chain) return;
    std::vector<Placed> placed;
    Place(placed);
    const auto& sizes = _layout.Sizes();

    auto colorOf = [&](const RichChar& c) {
        Color col = c.color ? *c.color : _color;
        // A tagged colour keeps its own alpha multiplied by the label's, so fading the label fades
        // tagged letters too.
        if (c.color) col.a *= _color.a;
        return col;
    };
    auto glyphQuad = [&](const platform::GlyphImage& img, float left, float baseline, Color col) {
        if (!img.texture || img.width <= 0) return;
        mesh.SetTexture(img.texture);
        // Glyph measures are in pixels and return to local units through s: at 100 pixels per
        // unit, 50 pixels span 0.5. Narrowing squeezes x alone, so letters keep their height.
        float x0 = left + float(img.offsetX) / s * _narrowing, y1 = baseline - float(img.offsetY) / s;
        float x1 = x0 + float(img.width) / s * _narrowing, y0 = y1 - float(img.height) / s;
        const glm::vec2 pos[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const glm::vec2 uv[4] = {
            {img.u0, 1 - img.v1}, {img.u0, 1 - img.v0}, {img.u1, 1 - img.v0}, {img.u1, 1 - img.v1}};
        mesh.Quad(pos, uv, col);
    };
    // A letter 0.24 units high at 100 pixels per unit asks for size 24; the floor of 1 keeps tiny
    // text from asking for size zero.
    auto displaySize = [&](size_t i) { return std::max(1, int(std::lround(float(sizes[i]) * s))); };
    // A soft hyphen is drawn, as a hyphen, only where a line breaks at it.
    auto shown = [&](size_t i) {
        return _parsed.chars[i].code != TextLayout::kSoftHyphen || _layout.Advances()[i] > 0;
    };
    auto drawn = [](const RichChar& c) { return c.code == TextLayout::kSoftHyphen ? U'-' : c.code; };

    // Outlines first, so that no neighbour's border covers a letter.
    if (_outlineWidth > 0) {
        for (auto& p : placed) {
            const RichChar& c = _parsed.chars[p.index];
            if (c.IsSprite() || IsBlank(c.code) || !shown(p.index)) continue;
            // A bold letter is itself drawn grown by half its extra, so its outline grows by that
            // much more to remain visible around it.
            float grow = _outlineWidth * s + (c.bold ? TextLayout::BoldExtra(float(sizes[p.index])) * s * 0.5f : 0);
            Color col = _outlineColor;
            // The outline fades with its letter, whether the alpha comes from a tag or from the
            // label.
            col.a *= colorOf(c).a;
            glyphQuad(chain->Glyph(drawn(c), displaySize(p.index), grow), p.left, p.baseline, col);
        }
    }
    for (auto& p : placed) {
        const RichChar& c = _parsed.chars[p.index];
        if (c.IsSprite()) {
            Sprite* sp = SpriteFor(c);
            // A missing sprite leaves a gap, since the layout has already given it an advance.
            if (!sp) continue;
            float letters = float(sizes[p.index]), h = letters * _spriteScale;
            float w = _layout.Advances()[p.index] * _narrowing;
            // Centres the picture 0.3 of the letter size above the baseline. At size 20 and scale
            // 1 it runs from 6 - 10 = -4 to 16.
            float bottom = p.baseline + letters * 0.3f - h * 0.5f;
            mesh.SetTexture(sp->TextureId());
            // Sprites keep their own colours and take just the label's alpha; colour tags do not
            // tint them.
            mesh.Quad(Rect{p.left, bottom, w, h}, sp->UvRect(), Color{1, 1, 1, _color.a});
            continue;
        }
        if (IsBlank(c.code) || !shown(p.index)) continue;
        Color col = colorOf(c);
        const char32_t code = drawn(c);
        if (c.bold) {
            // Bold thickens the letter by drawing its grown shape beneath it.
            float extra = TextLayout::BoldExtra(float(sizes[p.index]));
            // Both shapes move right by half the extra, which offsets the leftward growth so the
            // thick letter does not crowd the one before it.
            const float shift = extra * 0.5f * _narrowing;
            glyphQuad(chain->Glyph(code, displaySize(p.index), extra * s * 0.5f), p.left + shift, p.baseline, col);
            glyphQuad(chain->Glyph(code, displaySize(p.index)), p.left + shift, p.baseline, col);
        } else {
            glyphQuad(chain->Glyph(code, displaySize(p.index)), p.left, p.baseline, col);
        }
    }
}

}  // namespace engine
