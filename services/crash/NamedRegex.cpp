/*
 * Turns a pattern with named groups into one that std::regex accepts, then searches text with it.
 * The constructor runs Translate, which copies the pattern piece by piece and records a number for
 * each name, and compiles the result. valid_ becomes true only after both steps succeed, and
 * Search and CountMatches check it before touching regex_. Group looks a name up in the table and
 * reads that number from a match that Search filled.
 */
#include "services/crash/NamedRegex.h"

#include <iterator>

#include "framework/log/OVLog.h"

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Rewrites the pattern for std::regex; fills `groups` with each named
// group's number. Returns false when a named group is malformed.
bool Translate(std::string_view pattern, bool singleLine, std::string& out,
               std::map<std::string, std::size_t, std::less<>>& groups) {
  // Plain and named groups share this count, because std::regex numbers both by their opening
  // bracket: in "(a)(?<x>b)" the name x gets 2.
  std::size_t groupCount = 0;
  bool inClass = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // An escape is copied as a pair, so "\(" is not counted as a group and "\]" does not close a
    // class.
    if (c == '\\' && i + 1 < pattern.size()) {
      out += pattern.substr(i, 2);
      ++i;
      continue;
    }
    if (inClass) {
      if (c == ']') inClass = false;
      out += c;
      continue;
    }
    if (c == '[') {
      inClass = true;
      out += c;
      // A ']' right after the opening (or after '^') belongs to the class.
      if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
      if (i + 1 < pattern.size() && pattern[i + 1] == ']') out += pattern[++i];
      continue;
    }
    if (c == '(') {
      const std::string_view rest = pattern.substr(i);
      if (rest.starts_with("(?<") && !rest.starts_with("(?<=") && !rest.starts_with("(?<!")) {
        std::size_t end = 3;
        while (end < rest.size() && IsNameChar(rest[end])) ++end;
        if (end == 3 || end >= rest.size() || rest[end] != '>') return false;
        groups.emplace(std::string(rest.substr(3, end - 3)), ++groupCount);
        out += '(';
        // Lands on the '>', and the loop's own ++i steps past it; for "(?<ab>" end is 5.
        i += end;
        continue;
      }
      // Forms such as "(?:" and "(?=" capture nothing, so counting them would shift the later
      // numbers.
      if (!rest.starts_with("(?")) ++groupCount;
      out += c;
      continue;
    }
    if (c == '.' && singleLine) {
      out += "[\\s\\S]";
      continue;
    }
    out += c;
  }
  return true;
}

}  // namespace

NamedRegex::NamedRegex(std::string_view pattern, bool singleLine) : pattern_(pattern) {
  std::string translated;
  if (!Translate(pattern, singleLine, translated, groups_)) {
    Orvane::Framework::OVLog::ErrorFormat("Bad named group in the pattern {0}", pattern_);
    return;
  }
  try {
    regex_ = std::regex(translated, std::regex::ECMAScript);
    valid_ = true;
  } catch (const std::regex_error& e) {
    Orvane::Framework::OVLog::ErrorFormat("The pattern {0} does not compile: {1}", pattern_, e.what());
  }
}

bool NamedRegex::Search(std::string_view text,
                        std::match_results<std::string_view::const_iterator>& match) const {
  if (!valid_) return false;
  // The match keeps iterators into the text, so the characters behind `text` must outlive it.
  return std::regex_search(text.begin(), text.end(), match, regex_);
}

std::size_t NamedRegex::CountMatches(std::string_view text) const {
  if (!valid_) return 0;
  using Iterator = std::regex_iterator<std::string_view::const_iterator>;
  return static_cast<std::size_t>(std::distance(Iterator(text.begin(), text.end(), regex_), Iterator()));
}

std::optional<std::string> NamedRegex::Group(
    const std::match_results<std::string_view::const_iterator>& match, std::string_view name) const {
  const auto it = groups_.find(name);
  // An unknown name and a group that took no part in the match both give nullopt, while a group
  // that matched zero characters gives an empty string.
  if (it == groups_.end() || it->second >= match.size() || !match[it->second].matched) return std::nullopt;
  return match[it->second].str();
}
