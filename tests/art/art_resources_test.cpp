// The pictures and layouts of the course program as the program finds them:
// bitmaps by name through the system loader (in any letter case), JPEG
// backgrounds as raw data decoded with libjpeg, layouts as LAYOUT resources
// in code page 1250.
#include <windows.h>
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "framework/layout/layout.h"

namespace {

// Checks that the test program's own module carries the course's art. Bitmaps from both tables
// must load with LoadBitmapA under their listed name, in upper case and in lower case, at the
// listed sizes. Every form in kForms must exist as a LAYOUT resource and parse to a root of the
// same name. Each node of that layout with a Picture property must name an RT_RCDATA resource that
// Decode turns into a JPEG of the node's bounds. Resource reads raw bytes, Decode wraps libjpeg
// with setjmp recovery, and ForEachPicture walks the parsed tree.
struct Size {
  int width, height;
};

// The bitmap pictures the screens load by name, with their sizes.
struct Picture {
  const char* name;
  int width, height;
};
// The test joins this table with kExerciseBitmaps, which gives 35 + 18 = 53 names, each loaded
// three times.
const Picture kBitmaps[] = {
    {"Wstep_big", 95, 55},
    {"Cwiczenia_big", 95, 55},
    {"Testy_big", 95, 55},
    {"About_big", 95, 55},
    {"wstecz", 68, 20},
    {"Spr_big_1", 87, 40},
    {"Spr_big_2", 87, 40},
    {"Spr_big_3", 87, 40},
    {"Spr_big_4", 87, 40},
    {"Spr_big_5", 87, 40},
    {"Spr_big_6", 87, 40},
    {"Spr_big_7", 87, 40},
    {"Spr_big_8", 87, 40},
    {"Start", 50, 20},
    {"Start_big", 50, 20},
    {"Stop", 50, 20},
    {"Stop_big", 50, 20},
    {"dalej", 50, 20},
    {"dalej_big", 50, 20},
    {"Sprawdz", 65, 20},
    {"Sprawdz_big", 65, 20},
    {"OK", 45, 35},
    {"BAD", 45, 35},
    {"powrot", 50, 20},
    {"powrot_big", 50, 20},
    {"Rysuj", 50, 20},
    {"Rysuj_big", 50, 20},
    // The number plates of exercises 9-16.
    {"Cw_9_but", 110, 60},
    {"Cw_10_but", 110, 60},
    {"Cw_11_but", 110, 60},
    {"Cw_12_but", 110, 60},
    {"Cw_13_but", 110, 60},
    {"Cw_14_but", 110, 60},
    {"Cw_15_but", 110, 60},
    {"Cw_16_but", 110, 60},
};
// Those of the exercise section: the lit labels of the two sets and of the
// sixteen exercises.
const Picture kExerciseBitmaps[] = {
    {"Zestaw1to8_big", 87, 42}, {"Zestaw9to16_big", 87, 42}, {"Cw_1_big", 75, 52},  {"Cw_2_big", 75, 52},
    {"Cw_3_big", 75, 52},       {"Cw_4_big", 75, 52},        {"Cw_5_big", 75, 52},  {"Cw_6_big", 75, 52},
    {"Cw_7_big", 75, 52},       {"Cw_8_big", 75, 52},        {"Cw_9_big", 75, 52},  {"Cw_10_big", 75, 52},
    {"Cw_11_big", 75, 52},      {"Cw_12_big", 75, 52},       {"Cw_13_big", 75, 52}, {"Cw_14_big", 75, 52},
    {"Cw_15_big", 75, 52},      {"Cw_16_big", 75, 52},
};

// Each entry is both the LAYOUT resource name and the name the parsed root must carry.
const char* const kForms[] = {
    "TIntro_programu",
    "TMain_menu_screen",
    "TTeoria_spis_screen",
    "TTeoria_nauka_screen",
    "TWybor_cwiczenia_screen",
    "TAbout_screen",
    "TWybor_sprawdzianu_screen",
    "TSprawdzian_screen",
    "TSprawdzian_zrozumienie_screen",
    "TCwiczenie_1_screen",
    "TCwiczenie_2_screen",
    "TCwiczenie_3_screen",
    "TCwiczenie_4_screen",
    "TCwiczenie_5_screen",
    "TCwiczenie_6_screen",
    "TCwiczenie_7_screen",
    "TCwiczenie_8_screen",
    "TWybor_zestawu_screen",
    "TWybor_cwiczenia_2_screen",
    "TTeoria_spis_1do3_screen",
    "TCwiczenie_9plus_screen",
    "TPodsumowanie_sprawdzianu_screen",
};

// Searches the running executable's module. It returns an empty string when FindResourceA fails,
// so callers treat empty as missing. The bytes are copied into the string.
std::string Resource(const char* name, const char* type) {
  HRSRC res = FindResourceA(GetModuleHandleA(nullptr), name, type);
  if (!res) return {};
  HGLOBAL data = LoadResource(GetModuleHandleA(nullptr), res);
  return std::string(static_cast<const char*>(LockResource(data)),
                     SizeofResource(GetModuleHandleA(nullptr), res));
}

// Casting to unsigned char keeps bytes above 127 from reaching toupper or tolower as negative
// values, which is undefined behaviour. For example, "Wstep_big" with toupper gives "WSTEP_BIG".
std::string Cased(std::string s, int (*to)(int)) {
  for (char& c : s) c = static_cast<char>(to(static_cast<unsigned char>(c)));
  return s;
}

TEST(ArtResources, BitmapsLoadByNameInAnyCaseAtTheirSize) {
  std::vector<Picture> all(std::begin(kBitmaps), std::end(kBitmaps));
  all.insert(all.end(), std::begin(kExerciseBitmaps), std::end(kExerciseBitmaps));
  for (const auto& b : all) {
    for (const std::string& name : {std::string(b.name), Cased(b.name, toupper), Cased(b.name, tolower)}) {
      HBITMAP h = LoadBitmapA(GetModuleHandleA(nullptr), name.c_str());
      ASSERT_NE(h, nullptr) << name;
      BITMAP info{};
      ASSERT_TRUE(GetObjectA(h, sizeof info, &info)) << name;
      EXPECT_EQ(info.bmWidth, b.width) << name;
      EXPECT_EQ(info.bmHeight, b.height) << name;
      // Frees each bitmap, so the 159 loads do not accumulate GDI objects.
      DeleteObject(h);
    }
  }
  // The Spr_big plates stop at 8, so this name must not resolve. That shows a missing name yields
  // null rather than some other picture.
  EXPECT_EQ(LoadBitmapA(GetModuleHandleA(nullptr), "Spr_big_9"), nullptr);
}

// mgr must stay the first member: libjpeg hands back the address of mgr as c->err, and OnJpegError
// casts it to the whole struct to reach jump.
struct JpegFault {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// libjpeg's error_exit must not return, so control jumps back to the setjmp in Decode.
void OnJpegError(j_common_ptr c) {
  longjmp(reinterpret_cast<JpegFault*>(c->err)->jump, 1);
}

// Decodes a whole JPEG; false when libjpeg refuses it.
bool Decode(const std::string& data, Size* size) {
  jpeg_decompress_struct c{};
  JpegFault fault{};
  c.err = jpeg_std_error(&fault.mgr);
  fault.mgr.error_exit = OnJpegError;
  // setjmp returns 0 on the first pass. It returns nonzero after OnJpegError, and then the
  // decompressor's memory is released before reporting failure.
  if (setjmp(fault.jump)) {
    jpeg_destroy_decompress(&c);
    return false;
  }
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(data.data()), data.size());
  jpeg_read_header(&c, TRUE);
  jpeg_start_decompress(&c);
  // Rows are decoded into one reused buffer and discarded, because only a full decode and the
  // output size matter. An 800x600 RGB image needs 2400 bytes here.
  std::string row(c.output_width * c.output_components, '\0');
  while (c.output_scanline < c.output_height) {
    JSAMPROW p = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_read_scanlines(&c, &p, 1);
  }
  *size = {static_cast<int>(c.output_width), static_cast<int>(c.output_height)};
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  return true;
}

// Visits the node itself before its children, so a Picture on the root counts too.
void ForEachPicture(const layout::Node& n, const std::function<void(const layout::Node&)>& f) {
  if (n.Get("Picture")) f(n);
  for (const auto& c : n.children) ForEachPicture(c, f);
}

TEST(ArtResources, EveryLayoutIsThereAndItsPicturesDecodeAtTheirBounds) {
  int pictures = 0;
  for (const char* form : kForms) {
    const std::string text = Resource(form, "LAYOUT");
    ASSERT_FALSE(text.empty()) << form;
    const layout::Node root = layout::Parse(text, form);
    EXPECT_EQ(root.name, form);
    // An ASSERT inside this lambda returns only from the lambda. A failing picture is reported,
    // and the remaining pictures and forms are still checked.
    ForEachPicture(root, [&](const layout::Node& image) {
      ++pictures;
      const std::string name = image.GetString("Picture");
      const std::string data = Resource(name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
      ASSERT_FALSE(data.empty()) << form << " " << name;
      Size size{};
      ASSERT_TRUE(Decode(data, &size)) << name;
      EXPECT_EQ(size.width, image.GetBounds()->width) << name;
      EXPECT_EQ(size.height, image.GetBounds()->height) << name;
    });
  }
  // A lower bound, so layouts may gain pictures without breaking the test.
  EXPECT_GE(pictures, 23) << "a splash, the menu with its banner and 20 screen backgrounds";
  // Lower case finds the same data.
  EXPECT_EQ(Resource("baner", MAKEINTRESOURCEA(10)), Resource("Baner", MAKEINTRESOURCEA(10)));
}

}  // namespace
