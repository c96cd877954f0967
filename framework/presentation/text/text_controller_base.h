#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/ui/graphics/text.h"
#include "framework/presentation/localization/text_tags.h"

namespace orvale {

/// Owns what the `Text` on its object shows: a raw text whose text tags are resolved, and in which keys such as
/// "%_count_%" are then replaced. Every change is shown at once; a tag with an unknown id throws from the call that set
/// it.
///
/// Whatever a player or a server wrote goes in through `SetLiteralText` or `SetLiteralReplacement`, never the others.
class TextControllerBase : public Component {
public:
    struct Replacement {
        std::string text;
        bool isLiteral = false;
    };
    using Replacements = OrderedMap<std::string, Replacement>;

    /// Empties the replacements and sets whether the text follows the language. Throws when the object has no `Text`.
    /// A controller that nobody sets up follows the language, so a label needs only a "rawText" in its scene.
    virtual void Setup(bool isLocalized);

    /// Tags are resolved at every change either way.
    bool IsLocalized() const { return _isLocalized; }
    void SetLocalized(bool isLocalized);

    void SetText(std::string text);
    void SetText(TextId id, std::string_view fallback = {}) { SetText(CreateLocalizationTag(id, fallback)); }
    void SetText(const std::vector<std::pair<TextId, std::string>>& tagList);

    /// Shows the text exactly: neither tags nor markup mean anything in it, nor in what is appended to it.
    void SetLiteralText(std::string text);

    void AppendText(std::string_view suffix);
    void PrependText(std::string_view prefix);

    /// Keeps the replacements, and raises nothing.
    void Clear();

    const std::string& CurrentRawText() const { return _rawText; }
    bool IsEmpty() const { return _rawText.empty(); }

    /// Keys are replaced in the order they were first set. The value may hold tags, markup and later keys.
    void SetReplacement(const std::string& key, std::string replacementText);
    void SetLiteralReplacement(const std::string& key, std::string replacementText);
    void RemoveReplacement(const std::string& key);
    void ClearReplacements();
    std::optional<std::string> GetReplacement(const std::string& key) const;
    bool IsReplacement(const std::string& key) const { return ReplacementList.contains(key); }

    void ForceUpdate() { UpdateText(); }

    /// The rest tolerates an element that has been destroyed.
    Ref<Text> TextElement() const { return Owner() ? GetComponent<Text>() : nullptr; }
    bool IsValid() const { return static_cast<bool>(TextElement()); }

    /// What the element shows, markup included. A text written here stays only until the next change.
    std::string CurrentText() const;
    void SetCurrentText(std::string text);

    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const { return IsValid() ? GetColor().a : 0; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    void SetEnable(bool isEnable);

    /// With no font, the element keeps the one it has from now on.
    void SetFont(Asset<Font> font);

    /// Writing these shows nothing until the next change.
    Replacements ReplacementList;
    Asset<Font> FontAsset;

    /// Raised with what is shown after every change that leaves a raw text.
    Event<const std::string&> OnTextUpdated;

protected:
    /// Starts or ends listening to the language.
    virtual void OnLanguageChanged(bool isRegistration) = 0;
    virtual std::string OnReplacePlaceholders(std::string_view rawText) const = 0;

    virtual void UpdateText();

    void OnCreate() override;
    void OnDestroy() override { SetLocalized(false); }

    /// A clip may key the raw text.
    void OnFieldsChanged() override { UpdateText(); }

private:
    std::string Compose() const;

    std::string _rawText;
    bool _isLiteral = false;
    bool _isLocalized = false;
    bool _isSetUp = false;

    ORVALE_FIELDS(TextControllerBase, Component, _rawText, _isLiteral)
};

}  // namespace orvale
