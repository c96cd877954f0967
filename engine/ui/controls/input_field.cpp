/*
 * Joins a line editor, a label and the input service into a one-line text field. Focus follows the
 * UI's selection: `FollowSelection` makes the caret on gaining it and destroys it on losing it.
 * While focused, each update feeds typed text and key strokes to `_editor`, commits the line to
 * `_text`, then redraws the label with the unfinished composition and places the caret from the
 * label's layout. The editor counts in code points, `_text` is their encoded form, and `Commit`
 * brings it up to date.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input.h"
#include "engine/maths/scalar.h"
#include "engine/system/clipboard.h"
#include "engine/system/unicode.h"
#include "engine/time/time.h"
#include "engine/ui/pointer/ui_events.h"

namespace orvale {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 1;
constexpr float SelectionAlpha = 0.3f;

}  // namespace

void InputField::OnCreate() {
    Control::OnCreate();
    _label->SetLiteral(true);
    _label->SetWrap(false);
    _editor.SetLine(Unicode::ToCodePoints(_text));
    UiEvents::Instance().onSelectionChanged.Subscribe(this, &InputField::FollowSelection);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

// Does not pass through `Type`, so neither the filter nor the character limit applies.
void InputField::SetText(const std::string& text) {
    _editor.SetLine(Unicode::ToCodePoints(text));
    Commit();
}

void InputField::SetPassword(bool isPassword) {
    _password = isPassword;
    Show();
}

void InputField::SetMaskCharacter(char32_t mask) {
    _maskCharacter = Unicode::FromCodePoints({&mask, 1});
    Show();
}

void InputField::Focus() {
    UiEvents::Instance().Select(Owner());
    FollowSelection();
}

void InputField::Blur() {
    if (_isFocused) UiEvents::Instance().Select(nullptr);
}

void InputField::FollowSelection() {
    const bool isFocused = UiEvents::Instance().Selected() == Owner() && IsActiveAndEnabled() && IsInteractable();
    // `Focus` may lead here twice, through the event and its own call; only a real change goes on,
    // so a second caret is not made.
    if (std::exchange(_isFocused, isFocused) == isFocused) return;

    _composition.clear();
    _lastEditTime = Time::UnscaledNow();
    if (isFocused) {
        _caret = SceneObject::Create("Caret", _label->Owner())->AddComponent<Image>();
        _caret->raycastTarget = false;
        _caret->Area()->SetAnchors({});
        Show();
    } else {
        _caret->Owner()->Destroy();
        _label->scroll = Vector2(0);
        Input::Instance().textInputArea.reset();
        Show();
        onEndEdit.Raise(std::string(_text));
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    FollowSelection();
    // While composing, the label holds code points the editor lacks, so a position read from it
    // would not match the line.
    if (_composition.empty()) _editor.MoveCaret(CodePointAt(event.position), Input::Instance().IsDown(Key::Shift));
    _lastEditTime = Time::UnscaledNow();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (_composition.empty()) _editor.MoveCaret(CodePointAt(event.position), true);
}

void InputField::OnUpdate() {
    if (_isFocused && !IsInteractable()) Blur();

    Input& input = Input::Instance();
    for (const Input::Typed& typed : input.Typing()) {
        // A stroke or a listener may end the focus, and the rest of the input is then dropped.
        if (!_isFocused) return;
        _lastEditTime = Time::UnscaledNow();
        if (const auto* text = std::get_if<TextTyped>(&typed)) {
            Type(text->text);
        } else if (_composition.empty()) {
            Strike(std::get<KeyStroke>(typed));
        }
        // Committed after each item, so that Return submits what was typed earlier in the same
        // frame.
        Commit();
    }
    if (!_isFocused) return;

    _composition = Unicode::ToCodePoints(input.Composition());
    input.textInputArea = Area()->ScreenRect();
    Show();
    ShowCaret();
}

void InputField::Strike(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Key::Left:
        case Key::Right: return _editor.StepCaret(stroke.key == Key::Right, stroke.withShift);
        case Key::Home: return _editor.MoveCaret(0, stroke.withShift);
        case Key::End: return _editor.MoveCaret(_editor.Line().size(), stroke.withShift);
        case Key::Backspace:
        case Key::Delete: return _editor.Erase(stroke.key == Key::Delete);
        case Key::Escape: return Blur();
        // Raised before `Blur`, so `onSubmit` precedes `onEndEdit`.
        case Key::Return: onSubmit.Raise(std::string(_text)); return Blur();
        default:
            if (stroke.withControl) RunShortcut(stroke);
    }
}

void InputField::RunShortcut(const KeyStroke& stroke) {
    if (stroke.key == Key::A) _editor.SelectAll();
    if (stroke.key == Key::V) Type(Clipboard::Instance().Text());
    if ((stroke.key == Key::C || stroke.key == Key::X) && _editor.HasSelection() && !_password) {
        Clipboard::Instance().SetText(Unicode::FromCodePoints(_editor.Selection()));
        if (stroke.key == Key::X) _editor.ReplaceSelection({});
    }
}

void InputField::Type(const std::string& text) {
    for (const char32_t typed : Unicode::ToCodePoints(text)) {
        // The selection is about to be replaced, so it does not count: with a limit of 5, a full
        // line and 2 selected, 3 are kept and typing goes on.
        const auto kept = std::ssize(_editor.Line()) - std::ssize(_editor.Selection());
        if (characterLimit > 0 && kept >= characterLimit) return;
        if (const char32_t admitted = Admit(typed)) _editor.ReplaceSelection({&admitted, 1});
    }
}

// Returns the character to insert, or 0 to refuse it; a filter may substitute another, but is not
// asked about control characters.
char32_t InputField::Admit(char32_t added) const {
    if (added < ' ' || added == U'\x7F') return 0;
    const size_t place = _editor.SelectionStart();
    if (filter) return filter(_editor.Line(), static_cast<int>(place), added);
    if (validation == Validation::None) return added;

    // In "-5" with the caret at 0, nothing may go before the sign; with the sign selected the end
    // is 1, so it can be replaced.
    const bool isBeforeSign = _editor.SelectionEnd() == 0 && _editor.Line().starts_with('-');
    const bool isSign = validation == Validation::Integer && added == '-' && place == 0;
    return !isBeforeSign && (isSign || (added >= '0' && added <= '9')) ? added : 0;
}

void InputField::Commit() {
    const std::string text = Unicode::FromCodePoints(_editor.Line());
    if (std::exchange(_text, text) == text) return;
    Show();
    onValueChanged.Raise(text);
}

void InputField::Show() {
    std::u32string shown = _editor.Line();
    shown.insert(_editor.Caret(), _composition);
    // One mask per code point keeps positions valid for the caret and clicks. The added asterisk
    // ensures that `front()` exists when the mask is empty.
    if (_password) shown.assign(shown.size(), Unicode::ToCodePoints(_maskCharacter + "*").front());
    _label->SetText(Unicode::FromCodePoints(shown));
    if (_placeholder) _placeholder->SetEnabled(shown.empty());
}

void InputField::ShowCaret() {
    const Rect box = _label->Area()->LocalRect();
    const Rect line = _label->Layout().bounds;
    const float caret = EdgeOf(_editor.Caret() + _composition.size());
    const float leftmost = std::min(0.f, box.width - CaretWidth - EdgeOf(std::u32string::npos));
    // The first clamp leaves no needless gap beside the text; the second keeps the caret in the
    // box and wins. With a box of 100 and left-aligned text of 150, the first allows -52 to 0; a
    // caret at 150 then moves a scroll of 0 to -52.
    const float scroll = Clamp(_label->scroll.x, leftmost, std::max(0.f, -line.x));
    _label->scroll.x = Clamp(scroll, -caret, box.width - CaretWidth - caret);

    // One image serves as the caret, as the selection, and as the line under what an input method is composing.
    const float height = _label->FontSize() * 1.2f;
    Rect mark{caret, line.Center().y - height / 2, CaretWidth, height};
    float alpha = Repeat(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0;
    if (!_composition.empty()) {
        mark = {EdgeOf(_editor.Caret()), mark.y, caret - EdgeOf(_editor.Caret()), CaretWidth};
        alpha = 1;
    } else if (_editor.HasSelection()) {
        mark.x = EdgeOf(_editor.SelectionStart());
        mark.width = EdgeOf(_editor.SelectionEnd()) - mark.x;
        alpha = SelectionAlpha;
    }
    _caret->color = _label->color.WithAlpha(alpha);
    _caret->Area()->SetSize(mark.Size());
    _caret->Area()->SetAnchoredPosition(_label->Origin() + mark.Center() - box.Center());
}

// Starts may skip code points: with starts 0 and 2, code point 1 gives the left edge of the second
// character. Past the last start it is the right edge of the last character.
float InputField::EdgeOf(size_t codePoint) const {
    const auto placed = _label->Characters();
    for (size_t index = 0; index < placed.size(); ++index) {
        if (_label->Shaped().characters[index].start >= codePoint) return placed[index].cell.x;
    }
    return placed.empty() ? _label->Layout().bounds.x : placed.back().cell.Max().x;
}

// Halves decide: in a cell from 10 to 20, 14 lands before the character and 16 after it.
size_t InputField::CodePointAt(Vector2 screenPoint) const {
    const float x = _label->Area()->ScreenToLocal(screenPoint).x - _label->Origin().x;
    const auto placed = _label->Characters();
    for (size_t index = 0; index < placed.size(); ++index) {
        if (x < placed[index].cell.Center().x) return _label->Shaped().characters[index].start;
    }
    return _editor.Line().size();
}

}  // namespace orvale
