#include "framework/presentation/text/text_link_opener.h"

#include <fmt/format.h>

#include "engine/system/url_opener.h"
#include ""
#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

constexpr std::u32string_view Blanks = U" \t\r\n\u00A0\u3000";
constexpr std::u32string_view Quotes = U"\"”“";

std::u32string_view Trim(std::u32string_view text, std::u32string_view unwanted) {
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

void Warn(const std::string& message) {
    CustomLogger::Warning("FrameworkWarning", "TextLinkOpener", message);
}

void OpenLink(const std::u32string& id, ptrdiff_t index) {
    const std::u32string_view address = Trim(Trim(id, Blanks), Quotes);
    if (Trim(address, Blanks).empty()) {
        return Warn(fmt::format("リンクID({})が空です。<link=\"https://…\">テキスト</link> の形で書いてください。", index));
    }
    if (id.find_first_of(U"”“") != std::u32string::npos) {
        Warn(fmt::format("リンクID({0})に全角引用符（” or “）が使われています。半角 \" を使ってください。", index));
    }
    if (id.find(U'"') != std::u32string::npos) {
        Warn(fmt::format("リンクID({0})に半角 \" が含まれています。外側の引用符が重複している可能性があります。", index));
    }

    const std::string url = EncodeUtf8(address);
    if (url.starts_with("http://") || url.starts_with("https://")) return UrlOpener::Instance().Open(url);
    Warn(fmt::format("リンクID({0})のURLに http:// または https:// が含まれていません。リンクとして機能しない可能性があります。", index));
}

}  // namespace

void TextLinkOpener::OnPointerClick(const PointerEvent& event) {
    if (_dragThreshold > 0 && glm::distance(_pointerDownPos, event.position) > _dragThreshold) return;

    const Ref<Text> text = _textController->TextElement();
    const std::optional<std::string> id = text->LinkAt(event.position);
    if (!id) return;

    const std::vector<std::string> links = StyledText::Parse(text->GetText()).links;
    OpenLink(DecodeUtf8(*id), std::ranges::find(links, *id) - links.begin());
}

}  // namespace orvale
