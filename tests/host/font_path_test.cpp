// Where the font installer puts the font file: the whole path or none, never
// one cut short into another file's name.
#include "utilities/fontcopy/font_path.h"

#include <gtest/gtest.h>

namespace {

TEST(FontDestination, IsTheWholePathOrNone) {
  const std::string suffix = "\\comic.ttf";
  const std::string longest(259 - suffix.size(), 'f');  // with the NUL, 260: the system's limit
  struct Case {
    std::string folder;
    std::optional<std::string> path;
  } cases[] = {
      {"C:\\Windows\\Fonts", "C:\\Windows\\Fonts\\comic.ttf"},
      {"C:\\", "C:\\comic.ttf"},
      {longest, longest + suffix},
      {longest + "f", std::nullopt},
      {std::string(300, 'f'), std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontDestination(c.folder), c.path)
        << c.folder.size() << " characters: " << c.folder.substr(0, 20);
}

}  // namespace
