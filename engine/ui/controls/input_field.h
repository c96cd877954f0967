#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/line_editor.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace orvale {

struct KeyStroke;

/// One line of text that the player types, with an input method if need be. It is edited while it is the selected
/// object. Its label always shows the text literally.
class InputField final : public Control, public DragHandler {
public:
    enum class Validation { None, Digit, Integer };
    BOOST_DESCRIBE_NESTED_ENUM(Validation, None, Digit, Integer)

    /// Is given the text, the place and a character typed or pasted there; gives the character to put in, or 0 for
    /// none.
    using Filter = std::function<char32_t(std::u32string_view text, int index, char32_t added)>;

    const std::string& GetText() const { return _text; }

    /// Passes by the filter and the limit. A change raises `onValueChanged`.
    void SetText(const std::string& text);

    /// In code points; 0 for no limit.
    int characterLimit = 0;

    /// A filter, when there is one, takes the place of the validation.
    Validation validation = Validation::None;
    Filter filter;

    bool IsPassword() const { return _password; }
    void SetPassword(bool isPassword);
    void SetMaskCharacter(char32_t mask);

    float FontSize() const { return _label->FontSize(); }
    void SetFontSize(float size) { _label->SetFontSize(size); }

    const Ref<Text>& Label() const { return _label; }
    const Ref<Text>& Placeholder() const { return _placeholder; }

    bool IsFocused() const { return _isFocused; }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;

    /// Return was pressed; `onEndEdit` follows, as it does whenever the field loses the focus.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void FollowSelection();
    void Blur();
    void Strike(const KeyStroke& stroke);
    void RunShortcut(const KeyStroke& stroke);
    void Type(const std::string& text);
    char32_t Admit(char32_t added) const;
    void Commit();
    void Show();
    void ShowCaret();
    float EdgeOf(size_t codePoint) const;
    size_t CodePointAt(Vector2 screenPoint) const;

    std::string _text;
    Ref<Text> _label;
    Ref<Text> _placeholder;
    bool _password = false;
    std::string _maskCharacter = "●";

    LineEditor _editor;
    std::u32string _composition;
    Ref<Image> _caret;
    bool _isFocused = false;
    float _lastEditTime = 0;

    ORVALE_FIELDS(InputField, Control, _text, _label, _placeholder, characterLimit, validation, _password,
                  _maskCharacter)
};

}  // namespace orvale
