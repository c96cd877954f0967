#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace orvale {

/// How an animation has changed one character from its place at rest.
struct CharacterPose {
    Vector2 offset{0};
    float scale = 1;
    float alpha = 1;

    /// In place of the colour that the text and its tags give.
    std::optional<Color> color;

    /// Moves each corner on its own: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> cornerOffsets{};
};

/// Shows a text in its rectangle. It is shaped and laid out when first asked about, and again only after a change, so
/// every answer is up to date, also while the object is inactive.
class Text final : public Graphic {
public:
    Text() : Graphic(/*isRaycastTarget=*/false) {}

    /// With its tags. A different text puts every character back at rest.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// As it reads, without tags.
    std::string PlainText() const;

    /// A literal text shows tags as they stand. `EscapeMarkup` does the same for a part of a text.
    bool IsLiteral() const { return _literal; }
    void SetLiteral(bool isLiteral);

    /// Without one, the text is set as a default `Font` says.
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(Asset<Font> font);

    float FontSize() const { return _size; }
    void SetFontSize(float size);
    void SetBold(bool isBold);
    void SetWrap(bool wraps);
    void SetAlignment(Alignment alignment);

    /// Blanks and line feeds count, tags do not. Their places are measured from `Origin`.
    std::span<const PlacedCharacter> Characters() const { return Layout().characters; }
    int CharacterCount() const { return static_cast<int>(Shaped().characters.size()); }

    /// In the object's own space.
    Vector2 Origin() const { return Area()->LocalRect().Min() + scroll; }

    /// For animations to write. Any index from 0 up will do, so one that outlasts its text does no harm.
    CharacterPose& Pose(int character);
    void ResetPoses() { _poses.clear(); }

    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;

    std::optional<float> MeasureContent(Axis axis) const override;
    void Paint(Painter& painter) const override;

    float outlineWidth = 0;
    Color outlineColor = Color::Black;

    /// Moves the characters, but not the rectangle: how an input field keeps its caret in view.
    Vector2 scroll{0};

private:
    struct Wording {
        std::string text;
        Asset<Font> font;
        Typeface typeface;
        bool isBold, isLiteral;

        bool operator==(const Wording&) const = default;
    };

    struct CachedLayout {
        std::optional<TextFormat> format;
        TextLayout layout;
    };

    void OnFieldsChanged() override { Reconsider(); }

    /// Forgets what a change of the fields has made untrue.
    void Reconsider();
    Wording CurrentWording() const { return {_text, _font, _typeface, _bold, _literal}; }
    void PaintCharacters(Painter& painter, bool isOutline) const;
    TextFormat Format(Vector2 box) const;
    const TextLayout& LayOutCached(CachedLayout& cache, const TextFormat& format) const;

    std::string _text;
    Asset<Font> _font;
    Typeface _typeface = Typeface::Sans;
    bool _bold = false;
    bool _literal = false;
    float _size = 32;

    /// 0 for a text that never shrinks.
    float _minSize = 0;
    bool _wrap = true;
    Alignment _align;
    float _lineHeight = 1.35f;
    float _letterSpacing = 0;

    std::vector<CharacterPose> _poses;
    mutable std::optional<Wording> _shapedWording;
    mutable ShapedText _shaped;
    mutable CachedLayout _shown;
    mutable std::array<CachedLayout, 2> _measured;

    ORVALE_FIELDS(Text, Graphic, _text, _font, _typeface, _bold, _literal, _size, _minSize, _wrap, _align, _lineHeight,
                  _letterSpacing, outlineWidth, outlineColor)
};

}  // namespace orvale
