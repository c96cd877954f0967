/*
 * Completes the address, awaits the text asset and parses it; a missing asset throws, which fails
 * the awaiting task.
 */
#include "framework/core/master/json_master.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/core/objects/identifier_helper.h"

namespace orvale {

// The address is taken by value because the coroutine still needs it after the wait.
Task<DataNode> LoadMasterDocument(std::string address) {
    address = IdentifierHelper::CheckIdentifier(IdentifierType::Json, address);
    const auto asset = co_await AddressableManager::Instance().LoadAssetAsync<TextAsset>(address);
    if (!asset) throw DataError(address, "the table could not be loaded");
    co_return DataNode::Parse(asset->text, address, {.ignoresUnknownFields = true});
}

}  // namespace orvale
