/*
 * Edits a line through two indices, the caret and the selection's origin. Each edit leaves both
 * within the line, so slices between them are valid.
 */
#include "engine/ui/controls/line_editor.h"

namespace orvale {

void LineEditor::SetLine(std::u32string line) {
    _line = std::move(line);
    _caret = _origin = _line.size();
}

void LineEditor::MoveCaret(size_t place, bool extendsSelection) {
    _caret = std::min(place, _line.size());
    if (!extendsSelection) _origin = _caret;
}

void LineEditor::StepCaret(bool isForward, bool extendsSelection) {
    if (HasSelection() && !extendsSelection) {
        MoveCaret(isForward ? SelectionEnd() : SelectionStart(), false);
    } else if (isForward || _caret > 0) {
        // `MoveCaret` clamps a step past the end, but a step back from 0 would wrap around, hence
        // the check above.
        MoveCaret(isForward ? _caret + 1 : _caret - 1, extendsSelection);
    }
}

void LineEditor::SelectAll() {
    _origin = 0;
    _caret = _line.size();
}

void LineEditor::ReplaceSelection(std::u32string_view replacement) {
    _line.replace(SelectionStart(), SelectionEnd() - SelectionStart(), replacement);
    MoveCaret(SelectionStart() + replacement.size(), false);
}

void LineEditor::Erase(bool isForward) {
    // At the edge of the line this selects nothing, and nothing is erased.
    if (!HasSelection()) StepCaret(isForward, true);
    ReplaceSelection({});
}

}  // namespace orvale
