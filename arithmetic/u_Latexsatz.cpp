/*
 * Estimates how wide a LaTeX math cell will set and groups table columns into blocks that fit a
 * page width. LatexBreite walks the text once, tracks brace depth to know when a superscript or
 * \mathtt group closes, scales superscript glyphs by 0.8 and adds 3 % at the end.
 * LatexSpaltenbloecke takes such widths, fills blocks greedily from left to right with
 * LatexSpaltenrand added to each column, and spreads the columns evenly over the same number of
 * blocks when all widths are equal.
 */
#include "arithmetic/u_Latexsatz.h"

#include <algorithm>
#include <cctype>
#include <string>

// Digits 5 pt, x 5.72, a binary + with its spaces 12.22, superscripts at
// 80 % plus 0.5 pt \scriptspace, \mathtt 5.25 a character, with 3 % to
// spare. Measured with \settowidth: x^{7}+...+x+1 157.5 pt, 255 15 pt,
// \alpha^{254} 18.9 pt, \mathtt{0xff} 21 pt, (1,1,1,1,1,1,1,1) 78.9 pt.
double LatexBreite(std::string_view s) {
  double b = 0;
  // hochTiefe and ttTiefe hold the brace depth at which the open superscript or \mathtt group
  // began, 0 when none is open; tiefe counts the braces open now.
  int hochTiefe = 0, ttTiefe = 0, tiefe = 0;
  // A superscript without braces covers only the next glyph that has a width; it is cleared after
  // that glyph is added.
  bool hochEinzeln = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const double faktor = hochTiefe > 0 || hochEinzeln ? 0.8 : 1.0;
    double w = 0;
    if (c == '\\') {
      std::size_t j = i + 1;
      while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
      const std::string_view befehl = s.substr(i + 1, j - i - 1);
      // Remembering the depth lets the matching closing brace end typewriter widths; i moves to
      // the brace, so the loop continues after it.
      if (befehl == "mathtt" && j < s.size() && s[j] == '{') {
        ttTiefe = ++tiefe;
        i = j;
        continue;
      }
      // \cdot with its spaces at base size is 12.2 pt; in a superscript 7.8 pt, then scaled by
      // faktor. Any other command counts 6 pt.
      w = befehl == "alpha" ? 6.4 : befehl == "cdot" ? 7.8 + (faktor < 1 ? 0 : 4.4) : 6.0;
      // The loop's ++i then lands on the first character after the command name.
      i = j - 1;
    } else if (c == '^') {
      // The 0.5 pt scriptspace is added once per superscript and is not scaled.
      b += 0.5;
      if (i + 1 < s.size() && s[i + 1] == '{') {
        hochTiefe = ++tiefe;
        ++i;
      } else {
        hochEinzeln = true;
      }
      continue;
    } else if (c == '{') {
      ++tiefe;
      continue;
    } else if (c == '}') {
      // Only the brace at the recorded depth closes that group; inner braces leave it open.
      if (tiefe == hochTiefe) hochTiefe = 0;
      if (tiefe == ttTiefe) ttTiefe = 0;
      --tiefe;
      continue;
    } else if (c == '$') {
      continue;
    } else if (ttTiefe > 0) {
      w = 5.25;
    } else if (c == '+' || c == '-' || c == '=') {
      w = faktor < 1 ? 7.78 : 12.22;
    } else if (c == '(' || c == ')') {
      w = 3.9;
    } else if (c == ',') {
      w = 4.5;
    } else if (c == ' ') {
      w = 3.3;
    } else if (c == 'x') {
      w = 5.72;
    } else if ((static_cast<unsigned char>(c) & 0xc0) == 0x80) {
      continue;  // continues a UTF-8 character
    } else {
      w = c >= '0' && c <= '9' ? 5.0 : 5.5;
    }
    b += w * faktor;
    hochEinzeln = false;
  }
  // Example "$x^{3}+1$": 5.72 + 0.5 + 5 * 0.8 + 12.22 + 5 = 27.44, times 1.03 gives about 28.26
  // pt.
  return b * 1.03;
}

std::vector<std::pair<std::size_t, std::size_t>> LatexSpaltenbloecke(double eckbreite,
                                                                     const std::vector<double>& breite,
                                                                     double seite) {
  std::vector<std::pair<std::size_t, std::size_t>> bloecke;
  // Width left for data columns once the header column and its margin are taken.
  const double platz = seite - eckbreite - LatexSpaltenrand;
  std::size_t von = 0;
  while (von < breite.size()) {
    // A block always takes its first column, even one wider than platz, so von always advances.
    std::size_t bis = von + 1;
    double summe = breite[von] + LatexSpaltenrand;
    while (bis < breite.size() && summe + breite[bis] + LatexSpaltenrand <= platz)
      summe += breite[bis++] + LatexSpaltenrand;
    bloecke.emplace_back(von, bis);
    von = bis;
  }
  // An empty breite gives no blocks, so the lambda never reads breite[0] there.
  const bool gleich = std::all_of(breite.begin(), breite.end(), [&](double b) { return b == breite[0]; });
  if (gleich && bloecke.size() > 1) {
    const std::size_t m = breite.size(), k = bloecke.size();
    bloecke.clear();
    // Example: 10 equal columns filled greedily as 4, 4, 2 become [0,3), [3,6), [6,10). No even
    // block is larger than a greedy one, so each still fits.
    for (std::size_t i = 0; i < k; ++i) bloecke.emplace_back(m * i / k, m * (i + 1) / k);
  }
  return bloecke;
}
