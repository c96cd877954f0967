#include "framework/presentation/text/text_controller_base.h"

#include "engine/text/markup.h"
#include "framework/presentation/color/custom_color_palette.h"

namespace orvale {
namespace {

/// A stretch of the text being composed. No key is looked for in a literal one.
using Piece = TextControllerBase::Replacement;

void Append(std::vector<Piece>& pieces, std::string_view text, bool isLiteral) {
    if (pieces.empty() || pieces.back().isLiteral != isLiteral) pieces.push_back({"", isLiteral});
    pieces.back().text += text;
}

std::vector<Piece> Replace(const std::vector<Piece>& pieces, std::string_view key, const Piece& value) {
    std::vector<Piece> replaced;
    for (const Piece& piece : pieces) {
        std::string_view rest = piece.text;
        for (size_t at = 0; !piece.isLiteral && (at = rest.find(key)) != std::string_view::npos;) {
            Append(replaced, rest.substr(0, at), false);
            Append(replaced, value.text, value.isLiteral);
            rest.remove_prefix(at + key.size());
        }
        Append(replaced, rest, piece.isLiteral);
    }
    return replaced;
}

}  // namespace

void TextControllerBase::OnCreate() {
    if (_isSetUp) return;

    // A neighbour's creation hook may already have set some.
    const Replacements early = ReplacementList;
    Setup(true);
    ReplacementList = early;
    if (!early.empty()) UpdateText();
}

void TextControllerBase::Setup(bool isLocalized) {
    _isSetUp = true;
    FontAsset = TextElement()->GetFont();
    ReplacementList.clear();
    SetLocalized(false);
    SetLocalized(isLocalized);
}

void TextControllerBase::SetLocalized(bool isLocalized) {
    if (std::exchange(_isLocalized, isLocalized) == isLocalized) return;
    OnLanguageChanged(isLocalized);
    if (isLocalized) UpdateText();
}

void TextControllerBase::SetText(std::string text) {
    _rawText = std::move(text);
    _isLiteral = false;
    UpdateText();
}

void TextControllerBase::SetText(const std::vector<std::pair<TextId, std::string>>& tagList) {
    std::string tags;
    for (const auto& [id, fallback] : tagList) tags += CreateLocalizationTag(id, fallback);
    SetText(std::move(tags));
}

void TextControllerBase::SetLiteralText(std::string text) {
    _rawText = std::move(text);
    _isLiteral = true;
    UpdateText();
}

void TextControllerBase::AppendText(std::string_view suffix) {
    if (suffix.empty()) return;
    _rawText += suffix;
    UpdateText();
}

void TextControllerBase::PrependText(std::string_view prefix) {
    if (prefix.empty()) return;
    _rawText.insert(0, prefix);
    UpdateText();
}

void TextControllerBase::Clear() {
    _rawText.clear();
    _isLiteral = false;
    SetCurrentText("");
}

void TextControllerBase::SetReplacement(const std::string& key, std::string replacementText) {
    ReplacementList[key] = {std::move(replacementText), false};
    UpdateText();
}

void TextControllerBase::SetLiteralReplacement(const std::string& key, std::string replacementText) {
    ReplacementList[key] = {std::move(replacementText), true};
    UpdateText();
}

void TextControllerBase::RemoveReplacement(const std::string& key) {
    ReplacementList.erase(key);
    UpdateText();
}

void TextControllerBase::ClearReplacements() {
    ReplacementList.clear();
    UpdateText();
}

std::optional<std::string> TextControllerBase::GetReplacement(const std::string& key) const {
    const auto entry = ReplacementList.find(key);
    return entry == ReplacementList.end() ? std::nullopt : std::optional(entry->second.text);
}

std::string TextControllerBase::Compose() const {
    const auto resolve = [this](const Piece& raw) {
        return raw.isLiteral ? raw : Piece{OnReplacePlaceholders(raw.text)};
    };

    std::vector<Piece> pieces{resolve({_rawText, _isLiteral})};
    for (const auto& [key, value] : ReplacementList) {
        if (key.empty()) throw std::invalid_argument("A replacement needs a key.");
        pieces = Replace(pieces, key, resolve(value));
    }

    std::string text;
    for (const Piece& piece : pieces) text += piece.isLiteral ? EscapeMarkup(piece.text) : piece.text;
    return text;
}

void TextControllerBase::UpdateText() {
    if (_rawText.empty()) return SetCurrentText("");

    const std::string text = Compose();
    SetCurrentText(text);
    OnTextUpdated.Raise(text);
    SetFont(FontAsset);
}

std::string TextControllerBase::CurrentText() const {
    const Ref<Text> element = TextElement();
    return element ? element->GetText() : "";
}

void TextControllerBase::SetCurrentText(std::string text) {
    if (const Ref<Text> element = TextElement()) element->SetText(std::move(text));
}

Color TextControllerBase::GetColor() const {
    const Ref<Text> element = TextElement();
    return element ? element->color : CustomColorPalette::White;
}

void TextControllerBase::SetColor(Color color) {
    if (const Ref<Text> element = TextElement()) element->color = color;
}

void TextControllerBase::SetEnable(bool isEnable) {
    if (const Ref<Text> element = TextElement()) element->SetEnabled(isEnable);
}

void TextControllerBase::SetFont(Asset<Font> font) {
    if (const Ref<Text> element = TextElement(); element && font) {
        if (element->GetFont() == font) return;
        element->SetFont(font);
    }
    FontAsset = std::move(font);
}

}  // namespace orvale
