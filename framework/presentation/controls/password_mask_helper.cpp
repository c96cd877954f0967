/*
 * Replaces password characters with a mask and switches a label between a mask font size and its
 * own. Both Apply overloads share one remembered size, so a helper used on several labels gives
 * them all the size of the first.
 */
#include "framework/presentation/controls/password_mask_helper.h"

#include "engine/system/unicode.h"

namespace orvale {

std::string PasswordMaskHelper::Mask(std::string_view text, char32_t maskCharacter) {
    // Counts UTF-16 units, so a character outside the basic plane yields two mask characters;
    // MaskPartial counts code points instead.
    return Unicode::FromCodePoints(std::u32string(Unicode::ToUtf16(text).size(), maskCharacter));
}

std::string PasswordMaskHelper::MaskPartial(std::string_view text, char32_t maskCharacter, int visibleStart,
                                            int visibleEnd) {
    std::u32string characters = Unicode::ToCodePoints(text);
    // For "secret" with 1 and 2 visible, end is 6 - 2 = 4 and the result is "s***et". Where the
    // visible parts meet or overlap, nothing is masked.
    const auto end = std::ssize(characters) - std::max(visibleEnd, 0);
    for (int index = std::max(visibleStart, 0); index < end; ++index) characters[index] = maskCharacter;
    return Unicode::FromCodePoints(characters);
}

void PasswordMaskHelper::Apply(const Ref<InputField>& field, bool masked, char32_t maskCharacter,
                               InputField::Validation validation, float maskFontSize) {
    if (!field) return;
    Resize(*field->Label(), masked, maskFontSize);
    field->validation = validation;
    field->SetMaskCharacter(maskCharacter);
    field->SetPassword(masked);
}

void PasswordMaskHelper::Apply(const Ref<TextControllerBase>& text, const std::string& password, bool visible,
                               char32_t maskCharacter, float maskFontSize) {
    if (!text) return;
    text->SetLiteralText(visible ? password : Mask(password, maskCharacter));

    const Ref<Text> label = text->TextElement();
    if (!label) return;
    if (!password.empty()) {
        Resize(*label, !visible, maskFontSize);
    } else if (_originalFontSize > 0) {
        label->SetFontSize(_originalFontSize);
    }
}

void PasswordMaskHelper::Resize(Text& label, bool masked, float maskFontSize) {
    if (maskFontSize <= 0) return;
    // Read before the first change, as afterwards the label may already report the mask's size.
    if (_originalFontSize <= 0) _originalFontSize = label.FontSize();
    label.SetFontSize(masked ? maskFontSize : _originalFontSize);
}

}  // namespace orvale
