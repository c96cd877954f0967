#pragma once

#include <vector>

#include "engine/assets/catalogue.h"

namespace orvale {

/// The assets stored at one address. An ".atlas" file lists them, each by address or in place; any other file is one.
template <class T>
struct Atlas {
    std::vector<Asset<T>> assets;

    static Asset<Atlas> Load(const AssetFile& file) {
        if (file.address.ends_with(".atlas")) return MakeAsset<Atlas>(file.Json().As<std::vector<Asset<T>>>());
        return MakeAsset<Atlas>(std::vector{file.catalogue.Load<T>(file.address)});
    }
};

}  // namespace orvale
