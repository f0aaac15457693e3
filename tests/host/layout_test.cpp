/*
 * Tests the layout parser. A text of items, each opened by a kind and a name and closed by "end",
 * with "Name = value" properties, is read into a tree. Properties are fetched by type with
 * fallbacks, and items are found by name at any depth. Faults of structure make Parse throw a
 * LayoutError that names the file and line, while a malformed value throws only when a getter
 * reads it.
 */
#include "framework/layout/layout.h"

#include <gtest/gtest.h>

namespace {

// Holds a comment line, a quoted string with an escaped quote and backslash, a list of three
// numbers, a boolean, and an image nested two levels down inside a panel.
const char kScreen[] = R"(# a screen
form TWybor_screen
  ClientWidth = 800
  Caption = "Wyb\"or \\ test"
  Color = 243 239 167
  Visible = false
  image Image1
    Bounds = 0 0 800 600
    Picture = "wybor"
  end
  panel Panel1
    Bounds = 10 20 30 40
    image Inner
      Bounds = 1 2 3 4
    end
  end
end
)";

TEST(Layout, ReadsItemsPropertiesAndNesting) {
  const auto form = layout::Parse(kScreen, "wybor.layout");
  EXPECT_EQ(form.kind, "form");
  EXPECT_EQ(form.name, "TWybor_screen");
  EXPECT_EQ(form.GetInt("ClientWidth", 0), 800);
  EXPECT_EQ(form.GetInt("ClientHeight", 600), 600) << "fallback for a missing property";
  EXPECT_EQ(form.GetString("Caption"), "Wyb\"or \\ test");
  EXPECT_EQ(form.GetInts("Color"), (std::vector<int>{243, 239, 167}));
  EXPECT_FALSE(form.GetBool("Visible", true));
  ASSERT_EQ(form.children.size(), 2u);
  const auto b = *form.Require("Image1").GetBounds();
  EXPECT_EQ(b.right(), 800);
  EXPECT_EQ(b.bottom(), 600);
  EXPECT_EQ(form.Require("Inner").GetBounds()->left, 1) << "found at any depth";
  EXPECT_EQ(form.Find("Nothing"), nullptr);
  // Lines count from 1, and the comment line counts too: Inner's header is the 13th line of
  // kScreen.
  EXPECT_EQ(form.Require("Inner").line, 13);
}

TEST(Layout, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"form F\n  X = 1\n", 2, "has no \"end\""},
      {"form F\nend\nend\n", 3, "without an open item"},
      {"form F\n  Caption = \"open\nend\n", 2, "unterminated"},
      {"form F\n  Caption = \"a \\n b\"\nend\n", 2, "unknown escape"},
      {"form F\n  A = 1\n  A = 2\nend\n", 3, "given twice"},
      {"form F\n  image I\n  end\n  image I\n  end\nend\n", 4, "given twice"},
      {"form F\n  just words here\nend\n", 2, "expected"},
      {"X = 1\n", 1, "outside any item"},
      {"form F\nend\nform G\nend\n", 3, "after the end"},
      {"# nothing\n", 1, "empty layout"},
  };
  for (const auto& c : cases) {
    try {
      layout::Parse(c.text, "t.layout");
      // Reached only if Parse accepted the text. Every case must throw.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const layout::LayoutError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      // rfind at position 0 tests for a prefix: the message must begin with the file name and a
      // colon.
      EXPECT_EQ(std::string(e.what()).rfind("t.layout:", 0), 0u) << e.what();
    }
  }
}

TEST(Layout, BadValuesAreReportedWhenRead) {
  // Parse accepts these values. Each fault surfaces only when a getter reads the value.
  const auto form = layout::Parse("form F\n  W = wide\n  Bounds = 1 2 3\n  B = yes\nend\n", "f.layout");
  EXPECT_THROW(form.GetInt("W", 0), layout::LayoutError);
  EXPECT_THROW(form.GetBounds(), layout::LayoutError);
  EXPECT_THROW(form.GetBool("B", false), layout::LayoutError);
  // Require throws where Find, shown above, returns nullptr.
  EXPECT_THROW(form.Require("Missing"), layout::LayoutError);
}

}  // namespace
