// Where the font file goes: the fonts folder and the file's name, as one
// path that the system's file calls can take whole.
#pragma once

#include <optional>
#include <string>

inline constexpr char kFontFileName[] = "comic.ttf";

// The font file's path in `folder`, or nothing when the path would not fit
// in `max_path` characters with its terminating NUL (the limit of the
// system's file calls): a path cut short would name another file.
inline std::optional<std::string> FontDestination(const std::string& folder, size_t max_path = 260) {
  if (folder.empty()) return std::nullopt;
  std::string path = folder;
  if (path.back() != '\\') path += '\\';
  path += kFontFileName;
  if (path.size() + 1 > max_path) return std::nullopt;
  return path;
}
