#pragma once

#include <algorithm>
#include <string>

namespace orvale {

/// A line of code points with a caret and a selection, which reaches from the caret to where it began.
class LineEditor {
public:
    const std::u32string& Line() const { return _line; }

    /// Puts the caret at the end.
    void SetLine(std::u32string line);

    size_t Caret() const { return _caret; }
    void MoveCaret(size_t place, bool extendsSelection);

    /// One step, or, when there is a selection that is not being extended, to that end of it.
    void StepCaret(bool isForward, bool extendsSelection);

    size_t SelectionStart() const { return std::min(_caret, _origin); }
    size_t SelectionEnd() const { return std::max(_caret, _origin); }
    bool HasSelection() const { return _caret != _origin; }
    std::u32string Selection() const { return _line.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }
    void SelectAll();

    void ReplaceSelection(std::u32string_view replacement);

    /// The selection, or else the code point beside the caret.
    void Erase(bool isForward);

private:
    std::u32string _line;
    size_t _caret = 0;
    size_t _origin = 0;
};

}  // namespace orvale
