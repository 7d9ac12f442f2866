#pragma once
// The rule and universe a pattern file names, as the Life programs write them: "B3/S23", "B3S23",
// "23/3" (survival first), "S23/B3", in either case, optionally followed by a topology such as
// ":P50,50" (a bounded plane of 50 × 50), ":T48,48" (a torus) or ":K…" (a Klein bottle).

#include <string_view>

// Whether the rule part (before any ':') is B3/S23 in one of the notations above.
bool IsConwayRule(std::string_view rule);

// Raises FormatError unless text names B3/S23 on the unbounded plane or on a bounded plane of the
// board's own size. The message names what the text asks for instead: another rule (a Larger than
// Life or Generations rule by its kind), a bounded plane of another size, a torus, a Klein bottle,
// a cross-surface, a sphere or an unknown topology.
void RequireBoardRule(std::string_view text);
