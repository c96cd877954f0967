#include "engine/render/pictures_ahead.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/assets/catalogue.h"
#include "engine/system/allocator.h"
#include "engine/system/file_system.h"
#include "engine/tasks/background.h"
#include "engine/tasks/wait.h"

namespace orvale {
namespace {

/// A site's six rooms, side by side, with two threads for the rest.
constexpr unsigned MostDecoders = 8;
/// As many as there are cores, up to this, however few of them are left over.
constexpr unsigned FewestDecoders = 4;

/// Under the cover that hides a load the renderer draws nothing, so the decoders leave a core to the main loop, which
/// uploads what they have decoded, and one to the rest of the system. The pictures are the longest step of a site's
/// load: with four, a site with six rooms took four or five frames of it, and with eight, three.
unsigned Decoders() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    return std::min(cores, std::clamp(cores > 2 ? cores - 2 : 1, FewestDecoders, MostDecoders));
}

/// The ".png" addresses in a document, and the templates (".mould") that it names.
void CollectNames(const DataNode& node, std::set<std::string>& pictures, std::vector<std::string>& templates) {
    if (node.IsText() && node.Text().ends_with(".png")) pictures.insert(node.Text());
    if (node.IsText() && node.Text().ends_with(".mould")) templates.push_back(node.Text());
    if (node.IsList()) {
        for (const DataNode& element : node.Elements()) CollectNames(element, pictures, templates);
    }
    if (node.IsRecord()) {
        for (const auto& [name, member] : node.Members()) CollectNames(member, pictures, templates);
    }
}

/// The pictures that the document names, itself or through its templates and theirs, since its load decodes those
/// too. A document that cannot be read names nothing.
std::set<std::string> PicturesNamedIn(const Catalogue& catalogue, const std::string& document) {
    std::set<std::string> pictures, read;
    std::vector<std::string> documents{document};
    while (!documents.empty()) {
        const std::string next = std::move(documents.back());
        documents.pop_back();
        if (!read.insert(next).second) continue;
        const auto file = catalogue.Locate(next);
        if (!file) continue;
        try {
            CollectNames(DataNode::Parse(FileSystem().Read(*file), next), pictures, documents);
        } catch (const std::exception&) {
            // Its own load reports it.
        }
    }
    return pictures;
}

/// Largest first, so that the few large ones do not come last, each on a thread of its own, while the others wait.
std::vector<std::string> LargestFirst(const Catalogue& catalogue, const std::set<std::string>& pictures) {
    std::vector<std::pair<uintmax_t, std::string>> sized;
    for (const std::string& address : pictures) {
        std::error_code unknown;
        const auto file = catalogue.Locate(address);
        const uintmax_t size = file ? std::filesystem::file_size(*file, unknown) : 0;
        sized.emplace_back(unknown ? 0 : size, address);
    }
    std::ranges::sort(sized, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> addresses;
    for (auto& [size, address] : sized) addresses.push_back(std::move(address));
    return addresses;
}

std::vector<Asset<Texture>> DecodeSideBySide(Catalogue& catalogue, const std::string& document) {
    if (!catalogue.Locate(document)) return {};
    const std::vector<std::string> addresses = LargestFirst(catalogue, PicturesNamedIn(catalogue, document));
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
    const unsigned decoders = Decoders();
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
