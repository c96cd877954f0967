#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/tasks/task.h"
#include "framework/core/master/master_entry.h"

namespace orvale {

/// The document at an address, to which ".json" is added if it lacks it. Its members match fields in any letter case,
/// and one that matches none is passed over.
Task<DataNode> LoadMasterDocument(std::string address);

/// Reads a JSON asset as a `T`. A file that is missing or does not fit fails the task.
template <class T>
class JsonLoader {
public:
    /// Several pieces are joined with nothing between them.
    static Task<T> LoadFromJson(std::string address) {
        co_return (co_await LoadMasterDocument(address)).template As<T>();
    }
    static Task<T> LoadFromJson(const std::string& path, const std::string& name) { return LoadFromJson(path + name); }
    static Task<T> LoadFromJson(const std::vector<std::string>& paths) {
        return LoadFromJson(fmt::format("{}", fmt::join(paths, "")));
    }
};

/// The base of a read-only table, whose `T` is usually a `MasterContainer`. Make one with `std::make_shared`.
template <class T>
class JsonMaster : public Object, public JsonLoader<T> {
public:
    /// Takes what `LoadFromJson` takes. Once a load has succeeded, later ones do nothing; after a failure they try
    /// again.
    template <class... Address>
    Task<> Load(Address... address) {
        if (_isCompleteLoading) co_return;
        _container = co_await this->LoadFromJson(address...);
        _isCompleteLoading = true;
    }

    bool IsCompleteLoading() const { return _isCompleteLoading; }

protected:
    T _container{};
    bool _isCompleteLoading = false;
};

}  // namespace orvale
