#pragma once

// Measures for typesetting tables in LaTeX without running TeX: the width a
// cell's math will take, and blocks of columns that fit a text width, each
// block repeating the row headers. The table export and the worksheets
// split their tables the same way.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// Two \tabcolsep of 6 pt around every column.
inline constexpr double LatexSpaltenrand = 12.0;

// Estimated width in pt of a cell's LaTeX ("$x^{3}+1$", "$\alpha^{5}$",
// "$\mathtt{0x1f}$") at 10 pt Computer Modern (Latin Modern alike), a little
// generous.
double LatexBreite(std::string_view s);

// Blocks [von, bis) of consecutive columns of widths breite beside a row
// header column of width eckbreite, each block as wide as seite allows (at
// least one column). Equal widths are spread evenly over the blocks.
std::vector<std::pair<std::size_t, std::size_t>> LatexSpaltenbloecke(double eckbreite,
                                                                     const std::vector<double>& breite,
                                                                     double seite);
