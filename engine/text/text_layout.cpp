#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/service.h"
#include "engine/text/text_counters.h"

namespace orvale {
namespace {

using Kind = ShapedCharacter::Kind;

/// How far the middle of capitals and of Han characters lies above the baseline, in ems. Lines are centred on it, and
/// not on each font's own metrics, so that a label stands in the same place in every script.
constexpr float MiddleHeight = 0.37f;

/// Rounding must not wrap a text in a box that was measured from it.
constexpr float Slack = 0.05f;

struct Line {
    size_t start = 0, end = 0;

    /// Without the blanks at its end.
    float width = 0;
    float largestSize = 0;
};

/// The lines of a text at one size.
class Setting {
public:
    Setting(const ShapedText& text, const TextFormat& format, float size) : _text(text), _format(format), _size(size) {
        for (size_t start = 0; start < text.characters.size(); start = _lines.back().end) {
            _lines.push_back(Measure(start, EndOfLine(start)));
            _extent = {std::max(_extent.x, _lines.back().width), _extent.y + HeightOf(_lines.back())};
        }
    }

    bool SplitsWord() const { return _splitsWord; }

    bool Overflows() const {
        if (_lines.empty()) return false;
        // The leading above the first line and below the last is empty, so it may stick out.
        const float leading = std::max(0.f, _format.lineHeight - 1) * _lines.front().largestSize;
        return _extent.x > _format.box.x + Slack || _extent.y - leading > _format.box.y + Slack;
    }

    TextLayout Place() const {
        const float bottom = std::isinf(_format.box.y) ? -_extent.y : (_format.box.y - _extent.y) * _format.alignment.y;
        TextLayout layout{{}, {LeftOf(_extent.x), bottom, _extent.x, _extent.y}, _size, Overflows()};
        float top = bottom + _extent.y;
        for (int number = 0; const Line& line : _lines) {
            const float height = HeightOf(line);
            const float baseline = top - height / 2 - MiddleHeight * line.largestSize;
            float left = LeftOf(line.width);
            for (size_t index = line.start; index < line.end; ++index) {
                layout.characters.push_back({{left, top - height, WidthOf(index), height},
                                             baseline,
                                             SizeOf(index),
                                             number,
                                             _text.characters[index].kind == Kind::Visible});
                left += WidthOf(index) + SpacingAfter(index);
            }
            top -= height;
            ++number;
        }
        return layout;
    }

private:
    float Shrinkage() const { return _format.size > 0 ? _size / _format.size : 0; }
    float HeightOf(const Line& line) const { return line.largestSize * _format.lineHeight; }
    float LeftOf(float width) const {
        return std::isinf(_format.box.x) ? 0 : (_format.box.x - width) * _format.alignment.x;
    }
    float SpacingAfter(size_t index) const { return _format.letterSpacing * SizeOf(index); }

    float SizeOf(size_t index) const {
        const SpanStyle& style = _text.StyleOf(index);
        return std::max(0.f, _size * style.sizeFactor + style.sizeOffset * Shrinkage());
    }

    float WidthOf(size_t index) const {
        const auto& gap = _text.StyleOf(index).gap;
        return gap ? *gap * Shrinkage() : _text.characters[index].advance * SizeOf(index);
    }

    bool TakesRoomAtEndOfLine(size_t index) const {
        return _text.characters[index].kind == Kind::Visible || _text.StyleOf(index).gap;
    }

    size_t EndOfLine(size_t start) {
        size_t lastBreak = start;
        float left = 0;
        for (size_t index = start; index < _text.characters.size(); ++index) {
            const ShapedCharacter& character = _text.characters[index];
            if (character.kind == Kind::LineFeed) return index + 1;
            if (character.mayBeginLine) lastBreak = index;
            const bool sticksOut = TakesRoomAtEndOfLine(index) && left + WidthOf(index) > _format.box.x + Slack;
            if (_format.wraps && sticksOut && index > start) {
                _splitsWord |= lastBreak == start;
                return lastBreak == start ? index : lastBreak;
            }
            left += WidthOf(index) + SpacingAfter(index);
        }
        return _text.characters.size();
    }

    Line Measure(size_t start, size_t end) const {
        Line line{start, end};
        float left = 0;
        for (size_t index = start; index < end; ++index) {
            if (TakesRoomAtEndOfLine(index)) line.width = left + WidthOf(index);
            if (index == start || _text.characters[index].kind != Kind::LineFeed) {
                line.largestSize = std::max(line.largestSize, SizeOf(index));
            }
            left += WidthOf(index) + SpacingAfter(index);
        }
        return line;
    }

    const ShapedText& _text;
    const TextFormat& _format;
    float _size;
    std::vector<Line> _lines;
    Vector2 _extent{0};
    bool _splitsWord = false;
};

/// The largest size, in steps of half a pixel, at which the text fits with every word whole; failing that, the least.
float FittingSize(const ShapedText& text, const TextFormat& format) {
    const auto fits = [&](float size) {
        const Setting setting(text, format, size);
        return !setting.Overflows() && !setting.SplitsWord();
    };
    if (format.minSize >= format.size || fits(format.size)) return format.size;

    float fitting = format.minSize;
    for (float tooLarge = format.size; tooLarge - fitting > 0.5f;) {
        const float middle = std::round(fitting + tooLarge) / 2;
        if (middle <= fitting || middle >= tooLarge) break;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace

Vector2 PlacedCharacter::Center() const {
    return {cell.Center().x, baseline + MiddleHeight * size};
}

TextLayout LayOut(const ShapedText& text, const TextFormat& format) {
    ++Service<TextCounters>().layouts;
    return Setting(text, format, FittingSize(text, format)).Place();
}

}  // namespace orvale
