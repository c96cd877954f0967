#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/ref.h"
#include "engine/data/fields.h"

namespace orvale {

class Catalogue;

/// A share in something loaded, which stays in memory for as long as anyone holds one.
/// Like a `Ref`, it throws `MissingObject` when followed while empty.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Asset(const Asset<U>& other) : _value(other.Shared()) {}

    T* Get() const { return _value.get(); }
    const std::shared_ptr<T>& Shared() const { return _value; }
    explicit operator bool() const { return _value != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_value) throw MissingObject(typeid(T*), false);
        return _value.get();
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> _value;
};

/// An asset made by code, not loaded.
template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// What a loader is given. A type becomes an asset by having `static Asset<T> Load(const AssetFile&)`, or else by
/// listing its fields, which are then read from JSON. Loaders run off the main loop: they decode and load what they
/// depend on, but touch no service, and leave any upload to the first use.
struct AssetFile {
    std::string address;
    /// Only for reading: a downloaded file is named by its digest.
    std::filesystem::path path;
    Catalogue& catalogue;

    /// Of the address: "Lamp" and ".sprite".
    std::string Stem() const { return std::filesystem::path(address).stem(); }
    std::string Extension() const { return std::filesystem::path(address).extension(); }

    std::string Bytes() const;

    /// The file as a document whose addresses load through the catalogue.
    DataNode Json() const;

    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(address, problem); }
};

struct AssetType {
    const std::type_info& id;
    std::shared_ptr<void> (*load)(const AssetFile& file);
};

template <class T>
inline constexpr AssetType AssetTypeOf{typeid(T), [](const AssetFile& file) -> std::shared_ptr<void> {
                                           if constexpr (requires { T::Load(file); }) {
                                               return T::Load(file).Shared();
                                           } else {
                                               return std::make_shared<T>(file.Json().As<T>());
                                           }
                                       }};

std::shared_ptr<void> LoadLinkedAsset(const DataNode& address, const AssetType& type);

/// An address or null. An asset that lists its fields may also be written in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const DataNode& node, Asset<T>& asset) {
        if constexpr (HasFields<T>) {
            if (node.IsRecord()) {
                asset = MakeAsset<T>();
                return Codec<T>::Read(node, *asset);
            }
        }
        asset = node.IsNull() ? nullptr : std::static_pointer_cast<T>(LoadLinkedAsset(node, AssetTypeOf<T>));
    }
};

/// Any file, as it is.
struct TextAsset {
    std::string text;

    static Asset<TextAsset> Load(const AssetFile& file) { return MakeAsset<TextAsset>(TextAsset{file.Bytes()}); }
};

}  // namespace orvale
