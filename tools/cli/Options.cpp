/*
 * Stores "--name value" pairs in a map after checking each name against the known names, then
 * hands the values out as text or as range-checked integers.
 */
#include "tools/cli/Options.h"

#include <charconv>

namespace kelvaro::cli {

bool Options::Parse(std::span<const std::string> args, std::span<const std::string_view> known,
                    std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            error = "unexpected argument '" + arg + "'";
            return false;
        }
        const std::string name = arg.substr(2);
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == name;
        if (!isKnown) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (values_.contains(name)) {
            error = arg + ": given twice";
            return false;
        }
        if (i + 1 == args.size()) {
            error = arg + ": missing value";
            return false;
        }
        // The next argument is taken as the value verbatim, even when it starts with "--", so
        // "--games --clock" sets games to "--clock".
        values_[name] = args[++i];
    }
    return true;
}

bool Options::Integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out,
                      std::string& error) const {
    const auto it = values_.find(name);
    // An absent option succeeds and leaves out untouched, so callers preset out with the default.
    if (it == values_.end()) return true;
    const std::string& text = it->second;
    std::int64_t number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string prefix = "--" + std::string(name) + ": ";
    // from_chars accepts no "+" sign and no leading spaces, and it stops at the first non-digit,
    // so "12x" fails here because end falls short of the end of the text.
    if (text.empty() || end != text.data() + text.size() || status == std::errc::invalid_argument) {
        error = prefix + "'" + text + "' is not a whole number";
        return false;
    }
    // On overflow from_chars still consumes every digit, so "99999999999999999999" passes the
    // check above and is reported here as out of range.
    if (status == std::errc::result_out_of_range || number < min || number > max) {
        error = prefix + text + " is out of range (" + std::to_string(min) + " to " +
                std::to_string(max) + ")";
        return false;
    }
    out = number;
    return true;
}

std::string Options::Text(std::string_view name, std::string fallback) const {
    const auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

bool Options::RequiredInteger(std::string_view name, std::int64_t min, std::int64_t max,
                              std::int64_t& out, std::string& error) const {
    if (!Has(name)) {
        error = "--" + std::string(name) + ": missing (required)";
        return false;
    }
    return Integer(name, min, max, out, error);
}

}  // namespace kelvaro::cli
