// Stored window layouts: the text form in which every screen's controls,
// positions and properties are kept (content/<program>/layouts/*.layout).
// The same parser reads them in the programs (to build the forms) and in
// the build-time artwork tool (to draw buttons under their hot spots), so
// the two cannot drift apart. Plain C++, no platform headers.
//
// Syntax, one item a line; '#' starts a comment line; indentation is free:
//
//   form TMain_menu_screen            <- kind and name
//     ClientWidth = 800               <- property = value
//     Caption = "Lumetra PL"          <- quoted text: \" and \\ are the escapes
//     image Teoria                    <- a child control
//       Bounds = 100 200 64 64        <- left top width height
//       OnClick = TeoriaClick
//     end
//   end
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layout {

class LayoutError : public std::runtime_error {
 public:
  LayoutError(const std::string& source, int line, const std::string& what)
      : std::runtime_error(source + ":" + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

struct Node {
  std::string kind;  // "form", "image", "timer", ...
  std::string name;
  std::vector<std::pair<std::string, std::string>> properties;  // in file order
  std::vector<Node> children;
  std::string source;  // file name, for messages
  int line = 0;

  // The value of a property, or nothing when the layout does not give it.
  std::optional<std::string> Get(std::string_view key) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  // Bounds = left top width height.
  std::optional<Rect> GetBounds() const;
  // A whitespace-separated list of integers (for example a colour "243 239 167").
  std::vector<int> GetInts(std::string_view key) const;

  // The child (at any depth) of the given name, or null.
  const Node* Find(std::string_view child_name) const;
  // As Find, but a missing control is an error naming the layout.
  const Node& Require(std::string_view child_name) const;
};

// Parses one layout text; throws LayoutError with the line of the fault.
Node Parse(std::string_view text, const std::string& source);

}  // namespace layout
