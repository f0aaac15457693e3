// The exercise pages of a program: its page list (pages.list in
// content/<program>/pages/) read, every page and solution typeset, and a
// resource script naming each picture by its number.
#pragma once

#include <string>
#include <vector>

#include "tools/art/page_text.h"

namespace pages {

// One line of the page list: the picture numbers of a text's page and of
// its solution (the same number when the kind has none), its source and
// what the page does to it. The blank page has neither solution nor source.
struct PageEntry {
  int page = 0, solution = 0;
  std::string source;  // relative to the list's folder
  Kind kind = Kind::kBlank;
  int line = 0;
};

// Reads and checks a page list; `file` names it in the messages.
std::vector<PageEntry> ParsePageList(const std::string& text, const std::string& file);

// Typesets every page of the list into `out_dir` (page_<number>.jpg), the
// resource script `rc_name` and pages-sheet.png with all pages for a look.
void BuildPages(const std::string& pages_dir, const std::string& out_dir, const std::string& rc_name);

}  // namespace pages
