#include "framework/presentation/text/text_link_opener.h"

#include <fmt/format.h>

#include "engine/system/unicode.h"
#include "engine/system/url_opener.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

std::string WithoutQuotes(const std::string& text) {
    constexpr std::u32string_view Quotes = U"\"”“";
    std::u32string characters = Unicode::ToCodePoints(text);
    characters.erase(0, characters.find_first_not_of(Quotes));
    return Unicode::FromCodePoints(characters.substr(0, characters.find_last_not_of(Quotes) + 1));
}

void Warn(const std::string& message) {
    CustomLogger::Warning("FrameworkWarning", "TextLinkOpener", message);
}

void OpenLink(const std::string& id, ptrdiff_t index) {
    const std::string url = WithoutQuotes(Unicode::Trim(id));
    if (Unicode::Trim(url).empty()) {
        return Warn(
            fmt::format("リンクID({})が空です。<link=\"https://…\">テキスト</link> の形で書いてください。", index));
    }
    if (id.find("”") != std::string::npos || id.find("“") != std::string::npos) {
        Warn(fmt::format("リンクID({0})に全角引用符（” or “）が使われています。半角 \" を使ってください。", index));
    }
    if (id.find('"') != std::string::npos) {
        Warn(fmt::format("リンクID({0})に半角 \" が含まれています。外側の引用符が重複している可能性があります。",
                         index));
    }

    if (url.starts_with("http://") || url.starts_with("https://")) return UrlOpener::Instance().Open(url);
    Warn(fmt::format(
        "リンクID({0})のURLに http:// または https:// が含まれていません。リンクとして機能しない可能性があります。",
        index));
}

}  // namespace

void TextLinkOpener::OnPointerClick(const PointerEvent& event) {
    if (_dragThreshold > 0 && glm::distance(_pointerDownPos, event.position) > _dragThreshold) return;

    const Ref<Text> text = _textController->TextElement();
    const std::optional<std::string> id = text->LinkAt(event.position);
    if (!id) return;

    const std::vector<std::string> links = StyledText::Parse(text->GetText()).links;
    OpenLink(*id, std::ranges::find(links, *id) - links.begin());
}

}  // namespace orvale
