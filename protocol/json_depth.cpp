/*
 * Measures nesting by running the JSON library's event parser with a handler that counts open
 * arrays and objects, so no document is built.
 */
#include "protocol/json_depth.h"

#include <nlohmann/json.hpp>

namespace orvale::protocol {
namespace {

using Json = nlohmann::json;

/// Follows the nesting of the text and stops at the first level past the deepest allowed.
class DepthGauge final : public nlohmann::json_sax<Json> {
public:
    explicit DepthGauge(int deepest) : _deepest(deepest) {}

    bool IsTooDeep() const { return _isTooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return --_depth, true; }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return --_depth, true; }
    // A syntax fault ends the pass with the flag still false, because a level too deep would have
    // ended it earlier.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returning false makes the parser stop, so no later event can clear the flag. With a limit of
    // 2, `[[1]]` reaches depth 2 and passes, while `[[[` stops at its third bracket, whatever
    // follows.
    bool Enter() {
        _isTooDeep = ++_depth > _deepest;
        return !_isTooDeep;
    }

    const int _deepest;
    int _depth = 0;
    bool _isTooDeep = false;
};

}  // namespace

bool IsNestedDeeperThan(std::string_view json, int depth) {
    DepthGauge gauge(depth);
    Json::sax_parse(json, &gauge);
    return gauge.IsTooDeep();
}

}  // namespace orvale::protocol
