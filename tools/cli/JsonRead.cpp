/*
 * Turns JSON read from a command's input into plain values. Each reader checks the type first,
 * then the range, and on failure writes a "path: problem" message into error. ReadJsonObject
 * parses the whole stream without exceptions. ReadInt is the base that ReadInt32, ReadSide and
 * ReadInt32Array build on. CheckArray together with ElementPath gives every array element its own
 * path, such as "board[2]".
 */
#include "tools/cli/JsonRead.h"

#include <istream>
#include <limits>

namespace kelvaro::cli {
namespace {

// Integers stored signed or unsigned, and any other type, fall through to the default, "a number".
std::string TypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a fractional number";
        case Json::value_t::null:
            return "null";
        default:
            return "a number";
    }
}

bool WrongType(const Json& value, std::string_view path, std::string_view expected,
               std::string& error) {
    error = std::string(path) + ": expected " + std::string(expected) + ", got " + TypeName(value);
    return false;
}

}  // namespace

bool ReadJsonObject(std::istream& in, Json& object, std::string& error) {
    // With exceptions off, a syntax error, including text left after the value, yields a discarded
    // value instead of throwing.
    object = Json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (object.is_discarded()) {
        error = "input: not valid JSON";
        return false;
    }
    // Valid JSON that is not an object, such as [1], fails as "input: expected a JSON object, got
    // an array".
    if (!object.is_object()) return WrongType(object, "input", "a JSON object", error);
    return true;
}

bool CheckKnownKeys(const Json& object, std::span<const std::string_view> known,
                    std::string& error) {
    // ordered_json keeps keys in written order, so the key reported is the first unknown one as it
    // appears in the input.
    for (const auto& item : object.items()) {
        bool found = false;
        for (std::string_view name : known) found = found || item.key() == name;
        if (!found) {
            error = item.key() + ": unknown key";
            return false;
        }
    }
    return true;
}

bool ReadInt(const Json& value, std::string_view path, std::int64_t min, std::int64_t max,
             std::int64_t& out, std::string& error) {
    // A float such as 3.0 is refused even though it is whole, because it is not stored as an
    // integer.
    if (!value.is_number_integer()) return WrongType(value, path, "an integer", error);
    // Unsigned values above the signed range are out of every range we use.
    const bool tooLarge = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() >
                              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The signed read happens only after the unsigned check, so get<int64_t> never meets a value
    // above its range.
    const std::int64_t number = tooLarge ? 0 : value.get<std::int64_t>();
    // For example, 70 with range 0 to 63 gives "path: 70 is out of range (0 to 63)". The out
    // parameter is left untouched.
    if (tooLarge || number < min || number > max) {
        error = std::string(path) + ": " + value.dump() + " is out of range (" +
                std::to_string(min) + " to " + std::to_string(max) + ")";
        return false;
    }
    out = number;
    return true;
}

// The int32 bounds widen to int64 for ReadInt, so the narrowing cast afterwards cannot change the
// value.
bool ReadInt32(const Json& value, std::string_view path, std::int32_t min, std::int32_t max,
               std::int32_t& out, std::string& error) {
    std::int64_t number = 0;
    if (!ReadInt(value, path, min, max, number, error)) return false;
    out = static_cast<std::int32_t>(number);
    return true;
}

bool ReadBool(const Json& value, std::string_view path, bool& out, std::string& error) {
    if (!value.is_boolean()) return WrongType(value, path, "true or false", error);
    out = value.get<bool>();
    return true;
}

bool ReadSide(const Json& value, std::string_view path, std::int32_t& out, std::string& error) {
    // Read as an integer in [-1, 1], then 0 is refused. By then out has already been set to 0.
    if (!ReadInt32(value, path, -1, 1, out, error)) return false;
    if (out == 0) {
        error = std::string(path) + ": 0 is not a side (-1 or 1)";
        return false;
    }
    return true;
}

bool CheckArray(const Json& value, std::string_view path, std::size_t size, std::string& error) {
    const std::string expected = "an array of " + std::to_string(size) + " elements";
    if (!value.is_array()) return WrongType(value, path, expected, error);
    // Wrong sizes report the count received, for example "board: expected an array of 8 elements,
    // got 7".
    if (value.size() != size) {
        error =
            std::string(path) + ": expected " + expected + ", got " + std::to_string(value.size());
        return false;
    }
    return true;
}

bool ReadInt32Array(const Json& value, std::string_view path, std::int32_t min, std::int32_t max,
                    std::span<std::int32_t> out, std::string& error) {
    // The span's size fixes the required length. Elements are read in order, so earlier ones stay
    // written when a later one fails.
    if (!CheckArray(value, path, out.size(), error)) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!ReadInt32(value[i], ElementPath(path, i), min, max, out[i], error)) return false;
    }
    return true;
}

// Applied repeatedly, this builds nested paths such as "board[2][5]".
std::string ElementPath(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

}  // namespace kelvaro::cli
