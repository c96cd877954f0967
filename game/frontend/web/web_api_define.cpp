#include "game/frontend/web/web_api_define.h"

#include <fmt/format.h>

#include "engine/http/http_client.h"

namespace orvale::WebApiDefine {

std::string GetUrl(UrlType type) {
    const std::string baseUrl = fmt::format("{}/games/{}/php", HttpClient::Instance().ServerOrigin(), FolderName);
    switch (type) {
        case UrlType::AppVersion: return baseUrl + "/get_app_version.php";
        case UrlType::UserRegister: return baseUrl + "/receive_user.php";
        case UrlType::CheckDevUser: return baseUrl + "/check_dev_user.php";
    }
    return "";
}

}  // namespace orvale::WebApiDefine
