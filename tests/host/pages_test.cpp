// The exercise pages: what each transformation hides, how sources and the
// page list are read, that the course's list agrees with the program's page
// table, and that a page is typeset from the same layout as its solution.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/art/page_build.h"
#include "coach/exercises/page_table.h"
#include "tools/art/page_text.h"
#include "tools/art/page_typeset.h"

namespace {

using pages::Kind;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PageText, EachKindHidesItsLettersOfAWord) {
  const struct {
    Kind kind;
    int letters;
    std::vector<int> hidden;
  } cases[] = {
      {Kind::kMissingLetters, 3, {}},
      {Kind::kMissingLetters, 4, {2}},
      {Kind::kMissingLetters, 5, {2}},
      {Kind::kMissingLetters, 7, {2, 4}},
      {Kind::kMissingLetters, 9, {2, 4, 6}},
      {Kind::kMissingLetters, 12, {2, 4, 7, 9}},
      {Kind::kHiddenBeginnings, 3, {}},
      {Kind::kHiddenBeginnings, 4, {0}},
      {Kind::kHiddenBeginnings, 8, {0, 1}},
      {Kind::kHiddenBeginnings, 9, {0, 1, 2}},
      {Kind::kHiddenBoth, 4, {}},
      {Kind::kHiddenBoth, 5, {0, 4}},
      {Kind::kHiddenBoth, 8, {0, 1, 6, 7}},
      {Kind::kNoSpaces, 9, {}},
      {Kind::kIntruders, 9, {}},
      {Kind::kUpperHalves, 9, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pages::HiddenPositions(c.kind, c.letters), c.hidden)
        << pages::KindName(c.kind) << ", " << c.letters << " letters";
  // Whatever the length, a word missing letters keeps its first and last
  // letter and never loses two neighbours, and a word keeps more than it hides.
  for (int n = 1; n <= 30; ++n) {
    const auto missing = pages::HiddenPositions(Kind::kMissingLetters, n);
    for (size_t i = 0; i < missing.size(); ++i) {
      EXPECT_GT(missing[i], 0) << n;
      EXPECT_LT(missing[i], n - 1) << n;
      if (i > 0) {
        EXPECT_GT(missing[i], missing[i - 1] + 1) << n;
      }
    }
    for (Kind k : {Kind::kMissingLetters, Kind::kHiddenBeginnings, Kind::kHiddenBoth})
      EXPECT_LT(2 * pages::HiddenPositions(k, n).size(), static_cast<size_t>(n) + 1) << n;
  }
}

TEST(PageText, WordsAreRunsOfLettersPolishOnesIncluded) {
  const std::u32string p = U"Źdźbło, 2024 r. „żółć”!";
  const std::vector<bool> hidden = pages::HiddenLetters(Kind::kHiddenBeginnings, p);
  std::u32string shown;
  for (size_t i = 0; i < p.size(); ++i) shown += hidden[i] ? U'_' : p[i];
  EXPECT_EQ(pages::ToUtf8(shown), "__źbło, 2024 r. „_ółć”!");
}

TEST(PageText, AOneLetterWordIsBoundToTheWordAfterIt) {
  const struct {
    std::u32string paragraph;
    std::vector<size_t> bound;  // the blanks that may not break
  } cases[] = {
      {U"Ala ma kota", {}},   {U"Ola i Ala", {5}},        {U"W domu i w sadzie", {1, 8, 10}},
      {U"kota w domu", {6}},  // the blank after "kota" is free
      {U"(w nawiasie)", {2}}, {U"„A jednak” – tak", {2}}, {U"kot, a pies", {6}},
      {U"ma k i b", {6}},  // "k" is no Polish word
      {U"Ewa i", {}},      // nothing after it
  };
  for (const auto& c : cases) {
    const std::vector<bool> bound = pages::BoundBlanks(c.paragraph);
    std::vector<size_t> found;
    for (size_t i = 0; i < bound.size(); ++i)
      if (bound[i]) found.push_back(i);
    EXPECT_EQ(found, c.bound) << pages::ToUtf8(c.paragraph);
  }
}

TEST(PageText, ASourceIsATitleAndParagraphsWithMarkedWords) {
  const pages::Text t =
      pages::ParseText("Tytuł\n\nPierwszy  akapit\nw dwóch liniach.\n\nDrugi {ołówek} akapit.\n", "t.txt");
  EXPECT_EQ(pages::ToUtf8(t.title), "Tytuł");
  ASSERT_EQ(t.paragraphs.size(), 2u);
  EXPECT_EQ(pages::ToUtf8(t.paragraphs[0]), "Pierwszy akapit w dwóch liniach.");
  EXPECT_EQ(pages::ToUtf8(t.paragraphs[1]), "Drugi ołówek akapit.");
  std::u32string marked;
  for (size_t i = 0; i < t.paragraphs[1].size(); ++i)
    if (t.intruders[1][i]) marked += t.paragraphs[1][i];
  EXPECT_EQ(pages::ToUtf8(marked), "ołówek");
  for (bool b : t.intruders[0]) EXPECT_FALSE(b);
}

TEST(PageText, MalformedSourcesAreRefusedWithTheirPlace) {
  const struct {
    const char* source;
    const char* where;
  } cases[] = {
      {"", "t.txt:1:"},
      {"Tytuł\nakapit\n", "t.txt:2:"},
      {"Tytuł\n\n", "t.txt:3:"},
      {"Tytuł\n\nJeden {dwa akapit.\n", "t.txt:3:"},
      {"Tytuł\n\nJeden dwa} akapit.\n", "t.txt:3:"},
      {"Tytuł\n\nJeden\r\n", "t.txt:3:"},
      {"Tytuł\n\nZ\xff\n", "t.txt:3:"},
  };
  for (const auto& c : cases) {
    try {
      pages::ParseText(c.source, "t.txt");
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const pages::PageError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
    }
  }
}

TEST(PageList, MalformedListsAreRefused) {
  const char* const cases[] = {
      "1 2 a.txt missing-letters\n3 1 b.txt missing-letters\n",  // a number twice
      "1 2 a.txt three-blocks\n",                                // a rhythm page with a solution
      "1 - a.txt missing-letters\n",                             // a page without its solution
      "1 2 a.txt mirrored\n",                                    // no such kind
      "70000 2 a.txt missing-letters\n",                         // not a resource number
      "1 2 a.txt missing-letters\n3 4 a.txt no-spaces\n",        // one source twice
      "2345 - a.txt blank\n",                                    // the blank page has no source
      "# nothing\n",
  };
  for (const char* list : cases)
    EXPECT_THROW(pages::ParsePageList(list, "pages.list"), pages::PageError) << list;
}

// The course's page list and the program's page table name the same pictures.
TEST(PageList, TheCoursesListIsTheProgramsPageTable) {
  const std::string dir = std::string(LUMETRA_ROOT) + "/content/coach/pages";
  const auto entries = pages::ParsePageList(Slurp(dir + "/pages.list"), "pages.list");
  const std::map<int, Kind> kinds = {{9, Kind::kMissingLetters}, {10, Kind::kHiddenBeginnings},
                                     {11, Kind::kHiddenBoth},    {12, Kind::kNoSpaces},
                                     {13, Kind::kThreeBlocks},   {14, Kind::kTwoBlocks},
                                     {15, Kind::kUpperHalves},   {16, Kind::kIntruders}};
  std::map<std::pair<int, int>, const pages::PageEntry*> by_text;
  int blank = 0;
  for (const auto& e : entries) {
    if (e.kind == Kind::kBlank) {
      blank = e.page;
      continue;
    }
    int exercise = 0, text = 0;
    ASSERT_EQ(std::sscanf(e.source.c_str(), "ex%d/text%d.txt", &exercise, &text), 2) << e.source;
    by_text[{exercise, text}] = &e;
    EXPECT_EQ(e.kind, kinds.at(exercise)) << e.source;
  }
  EXPECT_EQ(blank, page_table::BlankPage);
  EXPECT_EQ(by_text.size(), 40u);
  for (int exercise = 9; exercise <= 16; ++exercise)
    for (int text = 1; text <= 5; ++text) {
      const pages::PageEntry* e = by_text[{exercise, text}];
      ASSERT_NE(e, nullptr) << exercise << "/" << text;
      EXPECT_EQ(e->page, page_table::PageId(page_table::PageIndex(exercise, text, false))) << e->source;
      EXPECT_EQ(e->solution, page_table::PageId(page_table::PageIndex(exercise, text, true))) << e->source;
    }
}

TEST(PageTable, AnExerciseOrTextOutsideTheTableIsRefused) {
  const struct {
    int exercise, text;
    bool solution;
    int index;
  } cases[] = {{9, 1, false, 0},  {9, 5, true, 9},    {12, 3, true, 35}, {16, 5, true, 79},
               {8, 1, false, -1}, {17, 1, false, -1}, {0, 1, false, -1}, {9, 0, false, -1},
               {9, 6, false, -1}, {-7, 3, true, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(page_table::PageIndex(c.exercise, c.text, c.solution), c.index) << c.exercise << "/" << c.text;
  EXPECT_EQ(page_table::PageId(-1), 0);
  EXPECT_EQ(page_table::PageId(80), 0);
  EXPECT_EQ(page_table::PageId(page_table::PageIndex(9, 5, true)), 9001);
  EXPECT_EQ(page_table::PageId(page_table::PageIndex(12, 3, true)), 601);
}

// ---- typesetting -----------------------------------------------------------

const char kFixture[] =
    "Próba\n\n"
    "Poranek był chłodny, a nad łąką unosiła się mgła. Pies biegał między drzewami i szczekał na "
    "wrony, które przysiadły na płocie. Babcia wyszła przed dom z koszykiem, żeby nazbierać jabłek "
    "spadłych w nocy z drzew w sadzie. Sąsiad naprawiał furtkę i pogwizdywał starą melodię.\n\n"
    "Po śniadaniu wszyscy {parasol} poszli nad rzekę. Woda była jeszcze zimna, ale dzieci i tak "
    "weszły do niej po kolana i próbowały łapać małe rybki w słoik. Dorośli usiedli na kocu w cieniu "
    "wierzby, rozmawiali o pogodzie, o żniwach i o tym, kto w tym roku zbierze najwięcej zboża. "
    "Wrócili dopiero wieczorem, zmęczeni i szczęśliwi, z koszykiem pełnym jabłek i głowami pełnymi "
    "planów na następny dzień. Babcia upiekła szarlotkę, a zapach cynamonu wypełnił cały dom aż do "
    "strychu. Nikt nie chciał iść spać, więc długo siedzieli na ganku i patrzyli w gwiazdy.\n\n"
    "Następnego ranka znowu padał deszcz. Dzieci czytały książki przy oknie, a dziadek "
    "opowiadał im, jak przed laty budował ten dom razem ze swoim ojcem i braćmi.\n";

struct Typeset {
  pages::Hyphenator hyphenator;
  pages::Typesetter typesetter{hyphenator};
};

const Typeset& TheTypesetter() {
  static const Typeset t;
  return t;
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  uint32_t p;
  std::memcpy(&p, row + 4 * x, 4);
  return p & 0xFFFFFF;
}

bool Inked(uint32_t p, uint32_t blank) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((blank >> shift) & 0xFF)) > 24)
      return true;
  return false;
}

// Pixels printed darker on the page than on the solution: ink that the
// solution's layout does not explain (where a letter is left out, the edge of
// its neighbour only gets lighter).
int ForeignInk(cairo_surface_t* page, cairo_surface_t* solution, uint32_t allowed = ~0u) {
  int foreign = 0;
  for (int y = 0; y < pages::PageGeometry::kHeight; ++y)
    for (int x = 0; x < pages::PageGeometry::kWidth; ++x) {
      const uint32_t p = Pixel(page, x, y), s = Pixel(solution, x, y);
      if (p == allowed) continue;
      for (int shift : {0, 8, 16})
        if (static_cast<int>((s >> shift) & 0xFF) - static_cast<int>((p >> shift) & 0xFF) > 24) {
          ++foreign;
          break;
        }
    }
  return foreign;
}

TEST(Typesetter, APageIsItsSolutionLessWhatItHides) {
  const auto& t = TheTypesetter();
  const pages::Text text = pages::ParseText(kFixture, "fixture");
  const art::Surface blank = t.typesetter.Blank();
  // Upper halves: nothing but the solution's own pixels, and nothing low.
  {
    art::Surface page = t.typesetter.Page(text, Kind::kUpperHalves, false, "fixture");
    art::Surface solution = t.typesetter.Page(text, Kind::kUpperHalves, true, "fixture");
    EXPECT_EQ(ForeignInk(page.get(), solution.get()), 0);
    EXPECT_GT(ForeignInk(solution.get(), page.get()), 1000) << "the lower halves are gone";
  }
  // Missing letters: the solution's pixels and the grey gap lines.
  {
    art::Surface page = t.typesetter.Page(text, Kind::kMissingLetters, false, "fixture");
    art::Surface solution = t.typesetter.Page(text, Kind::kMissingLetters, true, "fixture");
    EXPECT_EQ(ForeignInk(page.get(), solution.get(), 0x968a76), 0);
    EXPECT_GT(ForeignInk(solution.get(), page.get()), 1000) << "letters are gone";
  }
  // No spaces: the same lines at the same heights, each shorter.
  {
    art::Surface page = t.typesetter.Page(text, Kind::kNoSpaces, false, "fixture");
    art::Surface solution = t.typesetter.Page(text, Kind::kNoSpaces, true, "fixture");
    for (int y = 0; y < pages::PageGeometry::kHeight; ++y) {
      bool page_ink = false, solution_ink = false;
      for (int x = 0; x < pages::PageGeometry::kWidth; ++x) {
        page_ink = page_ink || Inked(Pixel(page.get(), x, y), Pixel(blank.get(), x, y));
        solution_ink = solution_ink || Inked(Pixel(solution.get(), x, y), Pixel(blank.get(), x, y));
      }
      EXPECT_EQ(page_ink, solution_ink) << "row " << y;
    }
  }
}

// An upper-halves page gives no hint of where an ą or ę stands: nothing of
// a line, its ogonki least of all, reaches into the band of the line below,
// so the page is that of the same text with a and e for ą and ę (short words,
// never hyphenated, so that both break their lines alike).
TEST(Typesetter, UpperHalvesShowNothingOfTheLineAbove) {
  const auto& t = TheTypesetter();
  std::string with = "Próba\n\n", without = "Próba\n\n";
  for (int i = 0; i < 42; ++i) {
    with += "dąb kęs ząb wąs mąk sęk ";
    without += "dab kes zab was mak sek ";
  }
  art::Surface a =
      t.typesetter.Page(pages::ParseText(with + "\n", "with"), Kind::kUpperHalves, false, "with");
  art::Surface b =
      t.typesetter.Page(pages::ParseText(without + "\n", "without"), Kind::kUpperHalves, false, "without");
  int differ = 0;
  for (int y = 0; y < pages::PageGeometry::kHeight; ++y)
    for (int x = 0; x < pages::PageGeometry::kWidth; ++x)
      differ += Pixel(a.get(), x, y) != Pixel(b.get(), x, y);
  EXPECT_EQ(differ, 0);
}

// A hidden letter is drawn all but transparent, and a glyph that stands for
// two letters (a ligature such as "fi") takes that for both: on a page that
// hides letters, no glyph may draw a hidden letter and a shown one together,
// neither in words made to show it nor on any page of the course.
TEST(Typesetter, NoGlyphDrawsAHiddenAndAShownLetterTogether) {
  const auto& t = TheTypesetter();
  const Kind hiding[] = {Kind::kMissingLetters, Kind::kHiddenBeginnings, Kind::kHiddenBoth};
  const pages::Text words = pages::ParseText(
      "Próba\n\nObfite zbiory, firmy, potrafi, chlorofil, flaga, refleks, offside, szafirowy.\n", "words");
  for (Kind kind : hiding)
    EXPECT_EQ(t.typesetter.SharedGlyphs(words, kind), std::vector<std::string>{}) << pages::KindName(kind);

  const std::string dir = std::string(LUMETRA_ROOT) + "/content/coach/pages";
  int checked = 0;
  for (const auto& e : pages::ParsePageList(Slurp(dir + "/pages.list"), "pages.list")) {
    if (std::find(std::begin(hiding), std::end(hiding), e.kind) == std::end(hiding)) continue;
    const pages::Text text = pages::ParseText(Slurp(dir + "/" + e.source), e.source);
    EXPECT_EQ(t.typesetter.SharedGlyphs(text, e.kind), std::vector<std::string>{}) << e.source;
    ++checked;
  }
  EXPECT_EQ(checked, 15) << "the texts of exercises 9-11";
}

TEST(Typesetter, ATextThatDoesNotFitOrLeavesThePageEmptyIsRefused) {
  const auto& t = TheTypesetter();
  std::string longer = kFixture;
  for (int i = 0; i < 3; ++i) longer += std::string("\n") + (std::strchr(kFixture, '\n') + 2);
  const struct {
    std::string source;
    Kind kind;
    const char* says;
  } cases[] = {
      {longer, Kind::kMissingLetters, "too long"},
      {"Próba\n\nKrótki tekst.\n", Kind::kIntruders, "fills only"},
      {"Próba\n\nKonstantynopolitańczykowianeczka.\n", Kind::kThreeBlocks, "wider than a block"},
  };
  for (const auto& c : cases) {
    try {
      t.typesetter.Page(pages::ParseText(c.source, "t.txt"), c.kind, false, "t.txt");
      ADD_FAILURE() << "accepted for " << pages::KindName(c.kind);
    } catch (const pages::PageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("t.txt", 0), 0u) << e.what();
    }
  }
}

TEST(Hyphenator, PolishWordsBreakBetweenSyllables) {
  const pages::Hyphenator h;
  auto broken = [&](const std::u32string& w) {
    const auto b = h.Breaks(w);
    std::u32string out;
    for (size_t i = 0; i < w.size(); ++i) out += (b[i] ? U"-" : U"") + std::u32string(1, w[i]);
    return pages::ToUtf8(out);
  };
  EXPECT_EQ(broken(U"czytanie"), "czy-ta-nie");
  EXPECT_EQ(broken(U"Przykryć"), "Przy-kryć");
  EXPECT_EQ(broken(U"dom"), "dom");
  EXPECT_EQ(broken(U"Kraków2"), "Kraków2") << "anything but letters: never broken";
}

}  // namespace
