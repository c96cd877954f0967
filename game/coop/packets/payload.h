#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/p2p/wire/p2p_constants.h"

/// Numbers are little-endian, floats IEEE single precision, and a bool is one byte that is true unless it is 0.
namespace orvale {

static_assert(std::endian::native == std::endian::little && sizeof(bool) == 1);

template <class T>
concept WireValue = std::is_arithmetic_v<T>;

/// The guard of every list count that a payload states.
struct MultiPacketSafeRead {
    /// False, with a warning headed `packetName`, for a negative count or one whose elements would not fit.
    static bool ValidateCount(int32_t count, int32_t bytesPerElement, int32_t available, std::string_view packetName);
};

/// The element at `index`, or 0 where a companion list is too short.
template <class T>
T GetAt(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T();
}

class PayloadWriter {
public:
    PayloadWriter& Put(WireValue auto... values) {
        (Append(&values, sizeof values), ...);
        return *this;
    }

    PayloadWriter& PutCount(size_t count) { return Put(static_cast<int32_t>(count)); }

    /// Exactly `count` elements.
    template <WireValue T>
    PayloadWriter& PutBlock(const std::vector<T>& list, size_t count) {
        for (size_t index = 0; index < count; ++index) Put(GetAt(list, index));
        return *this;
    }

    template <WireValue T>
    PayloadWriter& PutList(const std::vector<T>& list) {
        return PutCount(list.size()).PutBlock(list, list.size());
    }

    /// A count, then that many records that take one element from each list in turn.
    PayloadWriter& PutRecords(const auto& ids, const auto&... companions) {
        PutCount(ids.size());
        for (size_t index = 0; index < ids.size(); ++index) Put(ids[index], GetAt(companions, index)...);
        return *this;
    }

    PayloadWriter& PutText(std::string_view text);

    Bytes Take() { return std::move(_bytes); }

private:
    void Append(const void* data, size_t size);

    Bytes _bytes;
};

/// Reads a payload that may hold anything. A read that does not fit changes nothing and gives false.
class PayloadReader {
public:
    /// `packetName` heads the warnings.
    PayloadReader(ByteView payload, std::string packetName)
        : _size(payload.size()), _rest(payload), _packetName(std::move(packetName)) {}

    size_t Remaining() const { return _rest.size(); }

    /// All of them or none.
    bool Get(WireValue auto&... values) {
        if (Remaining() < (0 + ... + sizeof values)) return false;
        (GetOne(values), ...);
        return true;
    }

    /// Fills a list that already has its length.
    template <WireValue T>
    bool GetBlock(std::vector<T>& list) {
        if (Remaining() < list.size() * sizeof(T)) return false;
        for (T& element : list) GetOne(element);
        return true;
    }

    /// `count` elements of each list, one list after the other.
    template <WireValue... T>
    bool GetBlocks(int32_t count, std::vector<T>&... lists) {
        if (!ValidateCount(count, (sizeof(T) + ...))) return false;
        (lists.resize(count), ...);
        return (GetBlock(lists) && ...);
    }

    /// `count` records as `PayloadWriter::PutRecords` lays them out.
    template <WireValue... T>
    bool GetRecords(int32_t count, std::vector<T>&... lists) {
        if (!ValidateCount(count, (sizeof(T) + ...))) return false;
        while (count-- > 0) Get(lists.emplace_back()...);
        return true;
    }

    /// The caller has made sure that there are so many bytes.
    std::string GetText(size_t length);

    void Warn(std::string_view message) const;

    /// The message, followed by the length of the whole payload.
    void WarnWithLength(std::string_view message) const;

private:
    template <WireValue T>
    void GetOne(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = _rest.front() != 0;
        } else {
            std::memcpy(&value, _rest.data(), sizeof value);
        }
        _rest = _rest.subspan(sizeof value);
    }

    bool ValidateCount(int32_t count, size_t bytesPerElement) const;

    size_t _size;
    ByteView _rest;
    std::string _packetName;
};

}  // namespace orvale
