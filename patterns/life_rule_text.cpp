/*
 * Decides whether the rule and universe named by a pattern text are the ones the board runs. The
 * rule part is trimmed, lowered and tried in the lettered notation, then in the numbered one; both
 * parsers fill a set of birth counts and a set of survival counts, and the sets are compared with
 * {3} and {2, 3}. The topology after the first ':' is judged only once the rule has passed, so a
 * text wrong in both is refused for its rule.
 */
#include "patterns/life_rule_text.h"

#include <algorithm>
#include <set>
#include <string>

#include "doc/board_size.h"
#include "patterns/pattern_error.h"
#include "patterns/text_scan.h"

using namespace pattern_text;

namespace {

// Digits 0..8 of s, from 'at' up to the first non-digit; false on a digit 9.
bool TakeCounts(std::string_view s, std::size_t& at, std::set<int>& counts) {
  for (; at < s.size() && IsDigit(s[at]); ++at) {
    // A cell has eight neighbours, so 9 can't be a count. On success 'at' rests on the first
    // non-digit, which the caller must check itself.
    if (s[at] == '9') return false;
    // A set makes order and repeats irrelevant: "s32" and "s233" both give {2, 3}.
    counts.insert(s[at] - '0');
  }
  return true;
}

// "b<digits>[/]s<digits>" or "s<digits>[/]b<digits>" (lower case), the whole of s.
bool ParseLettered(std::string_view s, std::set<int>& births, std::set<int>& survivals) {
  if (s.empty() || (s[0] != 'b' && s[0] != 's')) return false;
  const bool birthFirst = s[0] == 'b';
  std::size_t at = 1;
  if (!TakeCounts(s, at, birthFirst ? births : survivals)) return false;
  // The slash is optional: "b3s23" and "b3/s23" both go on at the 's'.
  if (at < s.size() && s[at] == '/') ++at;
  if (at >= s.size() || s[at] != (birthFirst ? 's' : 'b')) return false;
  ++at;
  if (!TakeCounts(s, at, birthFirst ? survivals : births)) return false;
  // Text left over is refused: "b3/s23v" stops at index 6 of 7.
  return at == s.size();
}

// "<survival digits>/<birth digits>", the whole of s.
bool ParseNumbered(std::string_view s, std::set<int>& births, std::set<int>& survivals) {
  std::size_t at = 0;
  if (!TakeCounts(s, at, survivals) || at >= s.size() || s[at] != '/') return false;
  ++at;
  return TakeCounts(s, at, births) && at == s.size();
}

std::string BoardText() { return std::to_string(kGridSize) + " x " + std::to_string(kGridSize); }

// What kind of other rule a rule's text is, for the message.
std::string RuleKind(std::string_view lower) {
  if (!lower.empty() && lower[0] == 'r' && lower.find(',') != std::string_view::npos) return " (Larger than Life)";
  if (std::count(lower.begin(), lower.end(), '/') == 2) return " (Generations)";
  return "";
}

// The topology after ':' ("P50,50", "T48,48"); empty when it is the board's own.
std::string TopologyProblem(std::string_view suffix) {
  const std::string shown = Quoted(suffix);
  if (suffix.empty()) return "an empty topology";
  // Only reached with a non-empty suffix, since the letter at index 0 is read next.
  const std::string rest(suffix.substr(1));
  std::string sizes = rest;
  std::replace(sizes.begin(), sizes.end(), ',', 'x');
  switch (Lower(suffix[0])) {
    case 'p': {
      // Compared as text, so a blank or a leading zero in the sizes makes them differ.
      if (rest == std::to_string(kGridSize) + "," + std::to_string(kGridSize)) return "";
      return "a bounded plane of " + (rest.empty() ? std::string("no size") : sizes) + " (" + shown + ")";
    }
    case 't':
      return "a torus (" + shown + ")";
    case 'k':
      return "a Klein bottle (" + shown + ")";
    case 'c':
      return "a cross-surface (" + shown + ")";
    case 's':
      return "a sphere (" + shown + ")";
    default:
      return "an unknown topology " + shown;
  }
}

}  // namespace

bool IsConwayRule(std::string_view rule) {
  rule = Trim(rule.substr(0, rule.find(':')));
  std::string lower(rule);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  std::set<int> births, survivals;
  // The parsers share the sets, yet leftovers of a failed ParseLettered never reach the
  // comparison: it inserts only after a leading 'b' or 's', and there ParseNumbered fails at once.
  if (!ParseLettered(lower, births, survivals) && !ParseNumbered(lower, births, survivals)) return false;
  return births == std::set<int>{3} && survivals == std::set<int>{2, 3};
}

void RequireBoardRule(std::string_view text) {
  text = Trim(text);
  const std::size_t colon = text.find(':');
  const std::string_view rule = Trim(text.substr(0, colon));
  if (!IsConwayRule(rule)) {
    std::string lower(rule);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    throw FormatError("the rule " + Quoted(rule) + RuleKind(lower) + " is not B3/S23, the only rule the board runs");
  }
  // No ':' means the unbounded plane, which is accepted; a ':' with nothing after it is refused as
  // an empty topology.
  if (colon == std::string_view::npos) return;
  const std::string problem = TopologyProblem(Trim(text.substr(colon + 1)));
  if (!problem.empty())
    throw FormatError("the universe is " + problem + ", not the board's bounded " + BoardText() + " plane");
}
