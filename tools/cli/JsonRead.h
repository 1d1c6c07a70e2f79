#pragma once

// Checked reading of JSON values. Every reader names the value by its path
// ("board[2][5]", "recentMoves[0]") in a one-line message when the value is
// missing, of the wrong type or out of range, and then returns false.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::cli {

using Json = nlohmann::ordered_json;

// Reads the whole stream as one JSON object.
bool ReadJsonObject(std::istream& in, Json& object, std::string& error);

// Fails on the first key of `object` that is not in `known`.
bool CheckKnownKeys(const Json& object, std::span<const std::string_view> known,
                    std::string& error);

bool ReadInt(const Json& value, std::string_view path, std::int64_t min, std::int64_t max,
             std::int64_t& out, std::string& error);
bool ReadInt32(const Json& value, std::string_view path, std::int32_t min, std::int32_t max,
               std::int32_t& out, std::string& error);
bool ReadBool(const Json& value, std::string_view path, bool& out, std::string& error);
// A side code: -1 or 1.
bool ReadSide(const Json& value, std::string_view path, std::int32_t& out, std::string& error);

// An array of exactly `size` elements.
bool CheckArray(const Json& value, std::string_view path, std::size_t size, std::string& error);
// An array of exactly out.size() integers, each within [min, max].
bool ReadInt32Array(const Json& value, std::string_view path, std::int32_t min, std::int32_t max,
                    std::span<std::int32_t> out, std::string& error);

// "path[index]", for the elements of an array.
std::string ElementPath(std::string_view path, std::size_t index);

}  // namespace kelvaro::cli
