#pragma once

// Texts for messages: whole UTF-8 characters, long quotes shortened the same
// way everywhere.

#include <cstddef>
#include <string>
#include <string_view>

// Quotes of user input in messages stop after this many characters.
inline constexpr std::size_t KurzLaenge = 60;

// text with every byte of a broken UTF-8 sequence replaced by U+FFFD.
std::string Utf8Gueltig(std::string_view text);

// text cut after max characters (not bytes; never inside a character) with
// "…" appended when something was cut; invalid bytes become U+FFFD.
std::string Kurzfassung(std::string_view text, std::size_t max = KurzLaenge);

// The whole character that starts at byte i of text (one byte when the
// sequence is broken, then as U+FFFD).
std::string ZeichenAb(std::string_view text, std::size_t i);
