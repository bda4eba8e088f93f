#pragma once
// NamedRegex: a regular expression written with named groups, "(?<name>...)",
// as the crash-report patterns are, run with std::regex. The standard
// library knows only numbered groups, so the names are taken out when the
// pattern is compiled and kept as a table from name to group number.
// Single-line mode lets "." match line breaks too (outside bracket classes it
// becomes "[\s\S]"). Compiled once, at construction; a pattern that does not
// compile leaves the object matching nothing.

#include <cstddef>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

class NamedRegex {
 public:
  explicit NamedRegex(std::string_view pattern, bool singleLine = false);

  bool Valid() const { return valid_; }
  const std::string& Pattern() const { return pattern_; }

  // The first match anywhere in the text.
  bool Search(std::string_view text, std::match_results<std::string_view::const_iterator>& match) const;
  // How many separate matches the text holds.
  std::size_t CountMatches(std::string_view text) const;
  // The named group of a match, when the group took part in it.
  std::optional<std::string> Group(const std::match_results<std::string_view::const_iterator>& match,
                                   std::string_view name) const;

 private:
  std::string pattern_;
  std::regex regex_;
  std::map<std::string, std::size_t, std::less<>> groups_;
  bool valid_ = false;
};
