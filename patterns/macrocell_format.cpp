/*
 * Parses a quadtree given bottom-up, one node per line, and flattens it into absolute live cells.
 * Nodes are appended in line order, so a node's index in the vector is the number by which later
 * lines name it. A branch may only join earlier nodes one level below it, which is what makes the
 * recursion in LayOut end. Live cells are counted during parsing, so an oversized pattern is
 * refused before any memory is reserved for its cells.
 */
#include "patterns/macrocell_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "patterns/life_rule_text.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_words.h"
#include "patterns/plane_cells.h"
#include "patterns/text_scan.h"

using namespace pattern_text;

namespace {

constexpr int kLeafLevel = 3;  // 8 × 8 cells
// The largest square whose corners stay well inside 64-bit coordinates.
constexpr int kMaxLevel = 60;

// Several branches, or several quarters of one, may name the same node. Its cells are therefore
// kept relative to its own top-left corner, and LayOut supplies the position for each use.
struct Node {
  int level = kLeafLevel;
  std::array<std::size_t, 4> children{};  // nw, ne, sw, se; a leaf's are unused
  std::vector<std::pair<int, int>> leafCells;
  std::uint64_t population = 0;  // held at kMaxMacrocellCells + 1 once past it
};

// Rows may be cut short, and what isn't written is dead: ".*$*" gives the cells (1, 0) and (0, 1).
Node ParseLeaf(std::string_view content, int line) {
  Node leaf;
  int x = 0, y = 0;
  for (char c : content) {
    if (c == '$') {
      ++y, x = 0;
      continue;
    }
    if (c != '.' && c != '*') throw FormatError("unexpected " + Shown(c) + " in a leaf" + LineText(line));
    // Checked only when a cell is met, so a '$' closing the eighth row is accepted although y is
    // then 8.
    if (x > 7 || y > 7) throw FormatError("a leaf larger than 8 x 8" + LineText(line));
    if (c == '*') leaf.leafCells.push_back({x, y});
    ++x;
  }
  leaf.population = leaf.leafCells.size();
  return leaf;
}

Node ParseBranch(std::string_view content, int line, const std::vector<Node>& nodes) {
  std::array<std::uint64_t, 5> numbers{};
  std::size_t count = 0;
  for (std::string_view rest = content; !(rest = Trim(rest)).empty();) {
    if (count == numbers.size() || !IsDigit(rest[0]))
      throw FormatError("the node " + Quoted(content) + " is not \"level nw ne sw se\"" + LineText(line));
    std::uint64_t value = 0;
    for (; !rest.empty() && IsDigit(rest[0]); rest.remove_prefix(1)) {
      value = value * 10 + std::uint64_t(rest[0] - '0');
      // Tested after each digit so that a long number can't overflow 64 bits. The bound is loose
      // because the level passes through here too; the exact checks follow below.
      if (value > nodes.size() + kMaxLevel)
        throw FormatError("the node " + Quoted(content) + " names a node not yet given" + LineText(line));
    }
    numbers[count++] = value;
  }
  if (count != numbers.size())
    throw FormatError("the node " + Quoted(content) + " is not \"level nw ne sw se\"" + LineText(line));
  Node node;
  node.level = int(numbers[0]);
  // A leaf already covers level 3, so the lowest branch is level 4, joining four leaves.
  if (node.level < 4)
    throw FormatError("cell nodes of a multi-state pattern" + LineText(line) + ": only two states fit");
  if (node.level > kMaxLevel)
    throw FormatError("a node of level " + std::to_string(node.level) + " is too large" + LineText(line));
  for (std::size_t i = 0; i < 4; ++i) {
    const std::uint64_t child = numbers[i + 1];
    if (child >= nodes.size())
      throw FormatError("the node " + Quoted(content) + " names a node not yet given" + LineText(line));
    // Child 0 stands for an empty square of whatever size is needed, so its level of -1 isn't
    // compared.
    if (child != 0 && nodes[child].level != node.level - 1)
      throw FormatError("the node " + Quoted(content) + " joins nodes of another level" + LineText(line));
    node.children[i] = std::size_t(child);
    // Both operands are at most kMaxMacrocellCells + 1, so the sum can't wrap. Unclamped, shared
    // children could multiply the count by four at each level.
    node.population = std::min(node.population + nodes[child].population, kMaxMacrocellCells + 1);
  }
  return node;
}

void LayOut(const std::vector<Node>& nodes, std::size_t index, std::int64_t left, std::int64_t top,
            std::vector<PlanePoint>& cells) {
  const Node& node = nodes[index];
  // Skipping empty squares also bounds the work: without it, a deep tree of shared empty nodes
  // would be walked once per use, four times more at each level.
  if (index == 0 || node.population == 0) return;
  if (node.level == kLeafLevel) {
    for (const auto& [x, y] : node.leafCells) cells.push_back({left + x, top + y});
    return;
  }
  // For level 4 this is 8, the side of one leaf.
  const std::int64_t half = std::int64_t{1} << (node.level - 1);
  LayOut(nodes, node.children[0], left, top, cells);
  LayOut(nodes, node.children[1], left + half, top, cells);
  LayOut(nodes, node.children[2], left, top + half, cells);
  LayOut(nodes, node.children[3], left + half, top + half, cells);
}

}  // namespace

Pattern ReadMacrocell(std::string_view text) {
  text = WithoutByteOrderMark(text);
  std::size_t pos = 0;
  const std::string_view first = Trim(NextLine(text, pos));
  if (first.substr(0, 4) != "[M2]") throw FormatError("the first line is not \"[M2]\": " + Quoted(first));
  PatternWords words;
  // The placeholder at index 0 gives the first node line the number 1.
  std::vector<Node> nodes(1);  // node 0: empty, of any level
  nodes[0].level = -1;
  for (int line = 2; pos < text.size(); ++line) {
    const std::string_view content = Trim(NextLine(text, pos));
    if (content.empty()) continue;
    if (content[0] == '#') {
      if (content.substr(0, 2) == "#R")
        RequireBoardRule(content.substr(2));
      else
        TakeCommentLine(content.substr(1), words);
      continue;
    }
    // The node is parsed before it is appended, so nodes.size() is still its own number and it
    // can't name itself or a later node.
    nodes.push_back(content[0] == '.' || content[0] == '*' || content[0] == '$' ? ParseLeaf(content, line)
                                                                                : ParseBranch(content, line, nodes));
  }
  Pattern pattern;
  // A text without node lines gives an empty pattern that carries only its words.
  if (nodes.size() > 1) {
    const Node& root = nodes.back();
    if (root.population > kMaxMacrocellCells)
      throw FormatError("more than " + std::to_string(kMaxMacrocellCells) +
                        " live cells, far more than the board holds");
    std::vector<PlanePoint> cells;
    cells.reserve(std::size_t(root.population));
    // The root is at least level 3 here, so the shift is never negative. A lone leaf has half = 4
    // and its top-left cell at (-4, -3).
    const std::int64_t half = std::int64_t{1} << (root.level - 1);
    LayOut(nodes, nodes.size() - 1, -half, 1 - half, cells);
    pattern = PatternOfPlaneCells(std::move(cells));
  }
  pattern.words = std::move(words);
  return pattern;
}
