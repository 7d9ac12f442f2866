#pragma once
// The sizes of what every document holds: the bounded Life grid of kGridSize × kGridSize cells and
// the kValueCount values of the sorts. The document, the Life rule and the painters all take them
// from here, so the file format, the step and the scenes cannot disagree.

inline constexpr int kGridSize = 50;
inline constexpr int kCellCount = kGridSize * kGridSize;
inline constexpr int kValueCount = 30;
