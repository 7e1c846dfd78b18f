#pragma once
// Text: a label drawn glyph by glyph from UTF-8, with a font (a fallback
// chain), size, colour, alignment, line spacing, wrapping at the rectangle's
// width, optional shrink-to-fit between two sizes, an outline, rich-text
// tags (see RichText) with inline sprites, and a right-to-left mode that
// places characters from the right in the order given (the game hands it
// text already shaped). Glyphs are rasterised at the size they appear in
// the window; the mesh is rebuilt only when the text, its size, its
// rectangle, its font or the window's scale change.

#include <string>
#include <vector>

#include "engine/render/Alignment.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };
void DescribeEnum(EnumFields<HorizontalOverflow>& e);
void DescribeEnum(EnumFields<VerticalOverflow>& e);

class Text : public Graphic {
public:
    static void Describe(Fields<Text>& f);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    Font* GetFont() const;
    void SetFont(Font* font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment a);
    float LineSpacing() const { return _lineSpacing; }
    void SetSpriteScale(float scale);
    bool RichTextEnabled() const { return _richText; }
    HorizontalOverflow GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow o);
    /// Shrink-to-fit: the largest whole size from minSize to maxSize that fits
    /// without breaking a word between letters (at minSize it may still); a
    /// word may break at a soft hyphen it holds.
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool on, float minSize, float maxSize);
    float MinSize() const { return _minSize; }
    float MaxSize() const { return _maxSize; }
    /// With shrink-to-fit, how much narrower than its letters' own width a
    /// text may be drawn (0.15: down to 85%) where that keeps it at a larger
    /// size: a single long word, which cannot wrap, then reads near the size
    /// of its neighbours instead of shrinking well below them.
    float Condense() const { return _condense; }
    void SetCondense(float fraction);
    /// The width the letters are drawn at, as a fraction of their own (1 but
    /// where a condensed fit narrowed them).
    float AppliedNarrowing();
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutline(Color color, float width);
    bool RightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool on);
    void SetSprites(std::vector<Ref<Sprite>> sprites);
    /// Inline sprites for texts that have no list of their own.
    static void SetDefaultSprites(std::vector<Ref<Sprite>> sprites);

    /// The lines as laid out in the rectangle (after shrink-to-fit and truncation).
    const std::vector<TextLine>& Lines();
    /// A laid-out line's characters as UTF-8 (inline sprites as U+FFFC).
    std::string LineText(size_t line);
    /// The size chosen by shrink-to-fit (the font size otherwise).
    float AppliedFontSize();
    /// Wide enough for the longest unwrapped line; tall enough for the text
    /// wrapped at the current width.
    glm::vec2 PreferredSize() override;
    /// Where each visible character's box starts, left edge, in local units
    /// (for the order of right-to-left placement and for carets).
    std::vector<float> CharacterLefts();

    void BuildMesh(MeshBuilder& mesh) override;

protected:
    bool MeshStale() const override;

private:
    struct Placed {
        size_t index;
        float left, baseline;
    };
    void Relayout();
    void FinishLayout(Rect r);
    bool Fits(const TextLayout& layout, Rect r) const;
    Sprite* SpriteFor(const RichChar& c) const;
    TextLayoutOptions Options(float scale, float wrap) const;
    void Place(std::vector<Placed>& out);

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 32;
    Alignment _alignment = Alignment::UpperLeft;
    float _lineSpacing = 1;
    bool _richText = true;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
    bool _bestFit = false;
    float _minSize = 10;
    float _maxSize = 40;
    Color _outlineColor{0, 0, 0, 1};
    float _outlineWidth = 0;
    bool _rightToLeft = false;
    std::vector<Ref<Sprite>> _sprites;
    // Inline sprites are drawn this many times the letters' size, centred
    // where a sprite of the letters' size stands: an icon can read large
    // beside figures kept small enough for a narrow strip.
    float _spriteScale = 1;
    float _condense = 0;

    // Derived state, rebuilt when the inputs move.
    RichText _parsed;
    TextLayout _layout;
    float _appliedScale = 1;
    float _narrowing = 1;
    size_t _visibleLines = 0;
    std::vector<TextLine> _visible;
    bool _layoutDirty = true;
    glm::vec2 _layoutSize{-1};
    uint64_t _layoutGeneration = 0;
    float _builtPixelScale = 0;
    uint64_t _builtGeneration = 0;
};

}  // namespace engine
