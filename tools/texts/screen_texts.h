// Named screen texts: the short texts a program draws or shows (captions,
// instructions, messages, word tables), kept readable in UTF-8 files
// content/<program>/texts/*.strings and compiled as code page 1250 constants.
//
// A file holds definitions in a C-like form; '#' starts a comment outside a
// literal, and the comment lines right above a definition become its comment
// in the generated header:
//
//   # The instructions above the passage.
//   Instructions = "Tekst sprawdzianu składa się z kilku części. "
//                  "Kliknij „Start”, aby zacząć."
//   Words5[40] = { "kwiat", "pióro", ... }     <- an array, its count checked
//   Hints[] = { "Pierwsza", "Druga" }          <- an array of any count
//   ampersand GroupTitle = "A & B"             <- may hold an ampersand
//
// Adjacent literals are joined; in a literal \n is a line feed, \" a quote
// and \\ a backslash. The generated header declares `extern const char
// Name[N]` for a text (sizeof is its length + 1) and, for an array,
// `NameCount` and `extern const char* const Name[NameCount]`.
#pragma once

#include <string>
#include <vector>

#include "tools/texts/texts.h"

namespace texts {

// Parses one .strings file (UTF-8); `shown` names it in faults.
std::vector<StringDef> ParseStrings(const std::string& utf8, const std::string& shown, Report& report);

// Reads every *.strings file of `dir` (sorted by name); a name defined twice
// is a fault. A missing folder holds no strings.
std::vector<StringDef> LoadStrings(const std::string& dir, Report& report);

// Declarations and definitions in namespace content.
std::string StringsHeader(const std::vector<StringDef>& strings);
std::string StringsSource(const std::vector<StringDef>& strings);

}  // namespace texts
