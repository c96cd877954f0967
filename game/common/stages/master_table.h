#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/stable_sort.h"
#include "framework/core/master/json_master.h"

namespace orvale {

/// A table of rows that knows its own address. It has no rows until it has loaded, so every query of a table that has
/// not loaded finds nothing.
template <class Row>
class MasterTable : public JsonMaster<MasterContainer<Row>> {
public:
    using Rows = std::vector<Row>;

    explicit MasterTable(std::string address) : Address(std::move(address)) {}

    Task<> LoadMasterAsync() { return this->Load(Address); }

    /// In the order of the file.
    const Rows& GetAll() const { return this->_container.Datas; }

    std::string Address;

protected:
    template <class Test>
    const Row* FirstWhere(Test test) const {
        const auto row = std::ranges::find_if(GetAll(), test);
        return row == GetAll().end() ? nullptr : &*row;
    }

    template <class Test>
    Rows Where(Test test) const {
        Rows rows;
        std::ranges::copy_if(GetAll(), std::back_inserter(rows), test);
        return rows;
    }

    const Row* FirstWith(int64_t Row::* column, int64_t value) const {
        return FirstWhere([&](const Row& row) { return row.*column == value; });
    }

    Rows With(int64_t Row::* column, int64_t value) const {
        return Where([&](const Row& row) { return row.*column == value; });
    }

    /// Equal rows keep their order.
    static Rows SortedBy(int64_t Row::* column, Rows rows) {
        StableSortBy(rows, column);
        return rows;
    }
};

}  // namespace orvale
