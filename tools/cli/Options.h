#pragma once

// The options of a command: "--name value" pairs, each name at most once.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro::cli {

class Options {
  public:
    // Fails on an unknown option, a repeated one, one without a value, or an
    // argument that is not an option.
    bool Parse(std::span<const std::string> args, std::span<const std::string_view> known,
               std::string& error);

    bool Has(std::string_view name) const { return values_.contains(std::string(name)); }

    // The option's value as a whole decimal number within [min, max].
    bool Integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out,
                 std::string& error) const;
    // As Integer, failing when the option was not given.
    bool RequiredInteger(std::string_view name, std::int64_t min, std::int64_t max,
                         std::int64_t& out, std::string& error) const;

    // The option's text, or fallback when it was not given.
    std::string Text(std::string_view name, std::string fallback) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;  // name without "--" -> value
};

}  // namespace kelvaro::cli
