#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/input_field.h"
#include "framework/presentation/text/text_controller_base.h"

namespace orvale {

/// Hides and shows a password in one field or one label, whose own font size it remembers.
/// A `maskFontSize` above 0 is the size to use while the password is hidden.
class PasswordMaskHelper {
public:
    /// One mask for each 16-bit unit of the text.
    static std::string Mask(std::string_view text, char32_t maskCharacter);

    /// Leaves that many characters readable at the start and at the end.
    static std::string MaskPartial(std::string_view text, char32_t maskCharacter, int visibleStart, int visibleEnd);

    void Apply(const Ref<InputField>& field, bool masked, char32_t maskCharacter, InputField::Validation validation,
               float maskFontSize);
    void Apply(const Ref<TextControllerBase>& text, const std::string& password, bool visible, char32_t maskCharacter,
               float maskFontSize);

private:
    void Resize(Text& label, bool masked, float maskFontSize);

    float _originalFontSize = 0;
};

}  // namespace orvale
