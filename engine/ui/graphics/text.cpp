/*
 * Turns a string into placed characters in two cached stages, shaping and then layout, and paints
 * them. Shaping depends on the wording alone, and a layout on the format as well. Setters store a
 * value and call `Reconsider`, which drops stale results and wakes the layout scheduler if a
 * measured size may change; the work itself waits until a getter, a measurement or painting asks
 * for it.
 */
#include "engine/ui/graphics/text.h"

#include "engine/maths/scalar.h"
#include "engine/system/unicode.h"
#include "engine/ui/graphics/glyph_brush.h"
#include "engine/ui/layout_scheduler.h"

namespace orvale {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ResetPoses();
    Reconsider();
}

std::string Text::PlainText() const {
    return Unicode::FromCodePoints(Shaped().source.codePoints);
}

void Text::SetLiteral(bool isLiteral) {
    _literal = isLiteral;
    Reconsider();
}

void Text::SetFont(Asset<Font> font) {
    _font = std::move(font);
    Reconsider();
}

void Text::SetFontSize(float size) {
    _size = size;
    Reconsider();
}

void Text::SetBold(bool isBold) {
    _bold = isBold;
    Reconsider();
}

void Text::SetWrap(bool wraps) {
    _wrap = wraps;
    Reconsider();
}

void Text::SetAlignment(Alignment alignment) {
    _align = alignment;
    Reconsider();
}

CharacterPose& Text::Pose(int character) {
    // Growing may move the poses, so a reference from an earlier call must not be kept across
    // this. A negative index passes the test and throws in `at`.
    if (character >= std::ssize(_poses)) _poses.resize(character + 1);
    return _poses.at(character);
}

void Text::Reconsider() {
    const bool isReworded = _shapedWording != CurrentWording();
    // Only a text that a layout has measured can move anything else.
    for (const CachedLayout& measured : _measured) {
        // The old box with the present settings shows whether a setting has changed. This has to
        // come before the measurements are cleared below.
        if (measured.format && (isReworded || measured.format != Format(measured.format->box))) {
            LayoutScheduler::Instance().Invalidate();
        }
    }
    if (isReworded) {
        // The layouts must go too: their formats could still match and would hide the new wording.
        // A mere change of format needs no clearing, since `LayOutCached` compares formats.
        _shapedWording.reset();
        _shown = {};
        _measured = {};
    }
}

const ShapedText& Text::Shaped() const {
    if (!_shapedWording) {
        _shaped = Shape(_literal ? StyledText::Literal(_text) : StyledText::Parse(_text), _font ? *_font : Font(),
                        _typeface, _bold);
        _shapedWording = CurrentWording();
    }
    return _shaped;
}

TextFormat Text::Format(Vector2 box) const {
    return {box, _size, _minSize > 0 ? _minSize : _size, _wrap, _align.point, _lineHeight, _letterSpacing};
}

const TextLayout& Text::LayOutCached(CachedLayout& cache, const TextFormat& format) const {
    if (cache.format != format) cache = {format, LayOut(Shaped(), format)};
    return cache.layout;
}

const TextLayout& Text::Layout() const {
    return LayOutCached(_shown, Format(Area()->Size()));
}

std::optional<float> Text::MeasureContent(Axis axis) const {
    // The width is measured without limits, but the height for the present width, so the width has
    // to be settled first.
    const Vector2 box(axis == AxisX ? TextFormat::Unbounded : Area()->Size().x, TextFormat::Unbounded);
    return LayOutCached(_measured[axis], Format(box)).bounds.Size()[axis];
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    const Vector2 point = Area()->ScreenToLocal(screenPoint) - Origin();
    // `Characters` brings `_shaped` up to date, so it has to run before `_shaped` is read
    // directly.
    for (size_t index = 0; const PlacedCharacter& character : Characters()) {
        const int link = _shaped.StyleOf(index++).link;
        if (link >= 0 && character.cell.Contains(point)) return _shaped.source.links[link];
    }
    return std::nullopt;
}

void Text::Paint(Painter& painter) const {
    if (color.a <= 0) return;
    // All outlines go first, so that none covers a neighbouring character.
    if (outlineWidth > 0) PaintCharacters(painter, /*isOutline=*/true);
    PaintCharacters(painter, /*isOutline=*/false);
}

void Text::PaintCharacters(Painter& painter, bool isOutline) const {
    const auto characters = Characters();
    GlyphBrush brush(painter, Origin(), isOutline ? outlineWidth : 0);
    for (size_t index = 0; index < characters.size(); ++index) {
        if (!characters[index].isVisible) continue;
        const SpanStyle& style = _shaped.StyleOf(index);
        // Only characters up to the highest one posed have an entry; the rest are at rest.
        const CharacterPose pose = index < _poses.size() ? _poses[index] : CharacterPose();

        // The pose's colour wins over the tag's, and that over the text's. The text's alpha is
        // left out here because the next line applies it to all three: a tag alpha of 0.8, with
        // 0.5 from the text and 0.5 from the pose, gives 0.2.
        Color ink = pose.color.value_or(style.color.value_or(color.WithAlpha(1)));
        ink.a *= color.a * Clamp01(pose.alpha);
        if (isOutline) ink = outlineColor.WithAlpha(outlineColor.a * ink.a);
        if (ink.a > 0) brush.Draw(_shaped.characters[index], characters[index], style.rotation, pose, ink);
    }
    brush.Finish();
}

}  // namespace orvale
