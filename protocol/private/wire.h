// The binary form of messages. Numbers are little-endian; a text or list is its 16-bit length and then its items;
// an optional or variant is one byte that says which, and then the value; a record is its fields in order.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>

namespace orvale::protocol {

// These are copied as one block instead of item by item.
template <class T>
concept ByteString = std::same_as<T, std::string> || std::same_as<T, std::vector<std::uint8_t>>;

// Boost.PFR lists the fields of aggregates only, so a message type that gains a constructor no
// longer matches.
template <class T>
concept Record = std::is_aggregate_v<T>;

// Appends values to one buffer, choosing the overload by type and recursing through records, lists
// and variants. `WireReader` must mirror each form.
class WireWriter {
public:
    WireWriter() { _bytes.reserve(128); }

    // Moves the buffer out, so it comes last.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

    void Write(bool value) { _bytes.push_back(value); }

    // Low byte first: a 32-bit 300 becomes 2C 01 00 00. Number fields need unsigned types, since a
    // signed value fits no integer overload and would convert to the `bool` one.
    template <std::unsigned_integral T>
    void Write(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value) {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }

    template <std::ranges::sized_range T>
    void Write(const T& items) {
        // A longer field throws before its length is written, as the 16-bit prefix could not hold
        // it.
        if (items.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("Field too long to send");
        Write(static_cast<std::uint16_t>(items.size()));
        if constexpr (ByteString<T>) {
            _bytes.insert(_bytes.end(), items.begin(), items.end());
        } else {
            // A map's items are pairs in key order, so equal maps give equal bytes.
            for (const auto& item : items) Write(item);
        }
    }

    template <class Key, class Value>
    void Write(const std::pair<Key, Value>& pair) {
        Write(pair.first);
        Write(pair.second);
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value) Write(*value);
    }

    template <class... T>
    void Write(const std::variant<T...>& value) {
        Write(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& alternative) { this->Write(alternative); }, value);
    }

    // Neither names nor padding are written. A record without fields, such as `SignOut`, adds
    // nothing after its variant's index.
    template <Record T>
    void Write(const T& record) {
        boost::pfr::for_each_field(record, [this](const auto& field) { this->Write(field); });
    }

private:
    std::vector<std::uint8_t> _bytes;
};

/// Reads untrusted bytes. After the first fault every read yields zeros, so that nothing loops or allocates.
class WireReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit WireReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool IsExactlyConsumed() const { return _sound && _rest.empty(); }

    void Read(bool& value) {
        const auto byte = Next<std::uint8_t>();
        // Refusing 2 to 255 leaves each truth value a single encoding.
        Require(byte <= 1);
        value = byte == 1;
    }

    template <std::unsigned_integral T>
    void Read(T& value) {
        value = 0;
        // When too few bytes are left, `Take` gives none and the value stays 0.
        for (int shift = 0; const auto byte : Take(sizeof(T))) {
            value |= static_cast<T>(static_cast<T>(byte) << shift);
            shift += 8;
        }
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) {
        value = static_cast<T>(Next<std::underlying_type_t<T>>());
        // The enum must be described with `BOOST_DESCRIBE_ENUM`, or its numbers cannot be checked.
        // A refused number still stands in `value`, so callers rely on `IsExactlyConsumed`.
        Require(boost::describe::enum_to_string(value, nullptr) != nullptr);
    }

    template <ByteString T>
    void Read(T& text) {
        // `Take` confirms that the bytes exist before `assign` allocates for them.
        const auto bytes = Take(Next<std::uint16_t>());
        text.assign(bytes.begin(), bytes.end());
    }

    template <class T>
        requires(!ByteString<std::vector<T>>)
    void Read(std::vector<T>& items) {
        // The count is only a claim. If it says 65535 and no bytes follow, the first item fails
        // and the loop ends.
        for (auto count = Next<std::uint16_t>(); count > 0 && _sound; --count) items.push_back(Next<T>());
    }

    template <class Key, class Value, class Order>
    void Read(std::map<Key, Value, Order>& items) {
        for (auto count = Next<std::uint16_t>(); count > 0 && _sound; --count) {
            // Read in its own statement, because the key comes before its value on the wire and
            // the order of evaluating arguments is not fixed. A repeated key keeps the last value.
            auto key = Next<Key>();
            items.insert_or_assign(std::move(key), Next<Value>());
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        if (Next<bool>()) value = Next<T>();
    }

    template <class... T>
    void Read(std::variant<T...>& value) {
        const auto index = Next<std::uint8_t>();
        // `mp_with_index` requires an index within range, so the check must precede it.
        if (!Require(index < sizeof...(T))) return;
        boost::mp11::mp_with_index<sizeof...(T)>(index, [&](auto i) { this->Read(value.template emplace<i>()); });
    }

    template <Record T>
    void Read(T& record) {
        boost::pfr::for_each_field(record, [this](auto& field) { this->Read(field); });
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

private:
    // The fault is sticky: no later success makes the reader sound again.
    bool Require(bool condition) { return _sound = _sound && condition; }

    // Gives all or nothing: asked for 4 bytes with 3 left, it consumes none and records the fault.
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (!Require(count <= _rest.size())) return {};
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> _rest;
    bool _sound = true;
};

}  // namespace orvale::protocol
