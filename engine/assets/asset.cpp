/*
 * Reads a catalogue file as bytes or JSON, and loads the assets that a document names through that
 * document's links. `Json` hands on the catalogue's links, so nested addresses load the same way.
 */
#include "engine/assets/asset.h"

#include "engine/assets/catalogue.h"
#include "engine/system/file_system.h"

namespace orvale {

std::string AssetFile::Bytes() const {
    return FileSystem().Read(path);
}

DataNode AssetFile::Json() const {
    return DataNode::Parse(Bytes(), address, catalogue.Links());
}

std::shared_ptr<void> LoadLinkedAsset(const DataNode& address, const AssetType& type) {
    const std::string& text = address.Text();
    if (!address.Links().loadAsset) address.Fail("this document cannot name assets");
    try {
        return address.Links().loadAsset(type, text);
    } catch (const DataError& error) {
        // Reports the failure at the node that names the asset.
        address.Fail(error.what());
    }
}

}  // namespace orvale
