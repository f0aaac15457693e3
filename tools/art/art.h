// The build-time artwork tool: draws every picture of a program from the
// editable sources in content/<program>/art/ and writes the pictures, the
// program's stored layouts (in code page 1250) and a resource script naming
// them all, plus a contact sheet of every picture for a look by eye.
//
// A source file NAME.art describes one picture, one command a line; '#'
// starts a comment line; words are separated by blanks, "quoted text" may
// hold blanks (escapes \" and \\):
//
//   picture NAME bmp|jpeg WIDTH HEIGHT   <- first command: name, format, size
//   picture NAME part WIDTH HEIGHT       <- a piece that other pictures crop, not a resource
//   layout TClassName                    <- layout that @Control refers to
//   let ink 28 52 92                     <- $ink stands for the words after it
//   fill R G B
//   gradient X Y W H R G B R G B         <- vertical, top colour to bottom colour
//   rect X Y W H R G B [radius N]
//   outline X Y W H R G B [width N] [radius N]
//   line X1 Y1 X2 Y2 R G B [width N] [dash N]   <- dash: round dots N apart
//   text X Y W H "text" [size N] [bold] [color R G B] [align left|center|right] [top]
//   icon KIND X Y W H [group G]          <- a drawn symbol, lit while G is lit (KIND: disc, book,
//                                           eye, stopwatch, info, question, back, doc, minimise, close,
//                                           tick, cross)
//   tile X Y W H "text" [group G] [lit] [size N]  <- a label plate
//        [over "small line"]             <- with a small line over its text
//   caption X Y W H "text" [group G] [lit] [size N] <- a word in blue capitals on white
//   letterbox X Y W H "A"                <- an answer letter in its box
//   frame "title" [menu]                 <- the common frame of a screen
//   crop PICTURE X Y [lit G] [decoded]   <- a part of another picture, G lit;
//                                           decoded: a JPEG picture as the
//                                           program shows it, so that a bitmap
//                                           copied over it matches it exactly
//   polygon X1 Y1 X2 Y2 ... R G B        <- a filled shape
//
// X Y W H may be given as @Control: the Bounds of that control in the layout,
// so that a drawn button lies exactly under its hot spot.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <cairo.h>

#include "framework/layout/layout.h"

namespace art {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Command {
  std::vector<std::string> words;  // the command and its arguments, $names and @controls expanded
  int line = 0;
};

struct Source {
  std::string name;
  std::string format;  // "bmp" or "jpeg"
  int width = 0, height = 0;
  std::string file;
  std::string layout;                 // class name, or empty
  std::vector<std::string> controls;  // every @Control the source refers to
  std::vector<Command> commands;
};

// Parses one source; layouts are looked up by class name for @Control.
Source ParseSource(const std::string& text, const std::string& file,
                   const std::map<std::string, layout::Node>& layouts);

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

class Painter {
 public:
  explicit Painter(std::map<std::string, Source> sources) : sources_(std::move(sources)) {}
  // Draws a picture at its declared size with the groups in `lit` lit.
  Surface Draw(const std::string& name, const std::set<std::string>& lit = {}) const;
  const std::map<std::string, Source>& sources() const { return sources_; }

 private:
  Surface DrawNested(const std::string& name, const std::set<std::string>& lit, int depth) const;
  std::map<std::string, Source> sources_;
};

// Converts UTF-8 to code page 1250; a character it cannot hold is an error
// naming the file and line.
std::string Utf8ToCp1250(const std::string& text, const std::string& file);

// 24-bit bottom-up BMP and baseline JPEG of an opaque image surface.
void WriteBmp(cairo_surface_t* s, const std::string& path);
void WriteJpeg(cairo_surface_t* s, const std::string& path, int quality = 92);
// The JPEG file of a surface as WriteJpeg stores it, and a decoded JPEG file.
std::vector<unsigned char> EncodeJpeg(cairo_surface_t* s, int quality = 92);
Surface DecodeJpeg(const std::vector<unsigned char>& bytes);
// Width and height stored in a BMP or JPEG file (for checks).
std::pair<int, int> ImageFileSize(const std::string& path);

// Reads every layout of a folder, keyed by the form's class name.
std::map<std::string, layout::Node> LoadLayouts(const std::string& dir,
                                                std::map<std::string, std::string>* texts);
// Reads every .art source of a folder.
std::map<std::string, Source> LoadSources(const std::string& dir,
                                          const std::map<std::string, layout::Node>& layouts);

// Draws everything into `out`: pictures, cp1250 layouts, NAME.rc, contact-sheet.png.
void Build(const std::string& art_dir, const std::string& layout_dir, const std::string& out_dir,
           const std::string& rc_name);

}  // namespace art
