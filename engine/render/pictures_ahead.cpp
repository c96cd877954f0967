#include "engine/render/pictures_ahead.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/assets/catalogue.h"
#include "engine/system/allocator.h"
#include "engine/system/file_system.h"
#include "engine/tasks/background.h"
#include "engine/tasks/wait.h"

namespace orvale {
namespace {

/// Leaves cores to the main loop and the renderer.
constexpr unsigned MostDecoders = 4;

void CollectPictures(const DataNode& node, std::set<std::string>& addresses) {
    if (node.IsText() && node.Text().ends_with(".png")) addresses.insert(node.Text());
    if (node.IsList()) {
        for (const DataNode& element : node.Elements()) CollectPictures(element, addresses);
    }
    if (node.IsRecord()) {
        for (const auto& [name, member] : node.Members()) CollectPictures(member, addresses);
    }
}

std::vector<Asset<Texture>> DecodeSideBySide(Catalogue& catalogue, const std::string& document) {
    const auto file = catalogue.Locate(document);
    if (!file) return {};
    std::set<std::string> named;
    try {
        CollectPictures(DataNode::Parse(FileSystem().Read(*file), document), named);
    } catch (const std::exception&) {
        return {};
    }

    const std::vector<std::string> addresses(named.begin(), named.end());
    std::vector<Asset<Texture>> pictures(addresses.size());
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        for (size_t index; (index = next++) < addresses.size();) {
            try {
                pictures[index] = catalogue.Load<Texture>(addresses[index]);
            } catch (const std::exception&) {
                // The document's load meets the same fault and reports it.
            }
        }
    };
    const unsigned decoders = std::clamp(std::thread::hardware_concurrency(), 1u, MostDecoders);
    {
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < std::min<size_t>(decoders, addresses.size()); ++helper) {
            helpers.emplace_back(decode);
        }
        decode();
    }
    // What the decoders worked in is free now, and would stay resident beside the renderer's copies of the pictures.
    Allocator::ReturnFreePages();
    std::erase(pictures, nullptr);
    return pictures;
}

}  // namespace

Task<std::vector<Asset<Texture>>> DecodePicturesNamedIn(std::string document) {
    // Objects destroyed in this frame, and the renderer's copies of their pictures, go at its end.
    co_await NextFrame();
    std::vector<Asset<Texture>> pictures;
    Catalogue& catalogue = Catalogue::Instance();
    co_await RunInBackground([&] { pictures = DecodeSideBySide(catalogue, document); });
    co_return pictures;
}

}  // namespace orvale
