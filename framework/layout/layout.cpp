/*
 * Turns layout text into a tree of Node values and answers typed questions about their properties.
 * Parse reads the text line by line and keeps a stack of open items: a "kind Name" line pushes
 * one, a "Key = value" line adds a property to the top item, and "end" pops it into its parent or
 * makes it the root. Every getter goes through Get, a linear search of the properties in file
 * order. A malformed value is reported as a LayoutError carrying the node's source file and line.
 */
#include "framework/layout/layout.h"

#include <cctype>
#include <charconv>

namespace layout {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching isspace as negative values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// An empty string is not an identifier; all-digit text such as "12" passes.
bool IsIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// A value as written: quoted text loses its quotes and escapes, anything
// else stays as it is.
std::string Unquote(std::string_view v, const std::string& source, int line) {
  // Only a value that starts with a quote is treated as text, so an unquoted value comes back
  // exactly as written.
  if (v.empty() || v.front() != '"') return std::string(v);
  // A lone quote has size 1, so it counts as unterminated rather than as empty text.
  if (v.size() < 2 || v.back() != '"') throw LayoutError(source, line, "unterminated quoted text");
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    char c = v[i];
    if (c == '\\') {
      // A backslash right before the closing quote would escape it: for "a\" the size is 4, the
      // backslash sits at i = 2, and 2 + 2 >= 4 rejects it.
      if (i + 2 >= v.size()) throw LayoutError(source, line, "a backslash ends the quoted text");
      char n = v[++i];
      if (n != '"' && n != '\\') throw LayoutError(source, line, std::string("unknown escape \\") + n);
      out += n;
    } else if (c == '"') {
      // An unescaped quote inside the text, as in "a"b", is an error rather than an early end.
      throw LayoutError(source, line, "a quote inside quoted text must be written \\\"");
    } else {
      out += c;
    }
  }
  return out;
}

bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  // from_chars accepts no leading '+'; requiring p to reach the end rejects trailing text such as
  // "12px".
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// The first match is returned; Parse refuses a key given twice, so there is at most one.
std::optional<std::string> Node::Get(std::string_view key) const {
  for (const auto& [k, v] : properties)
    if (k == key) return v;
  return std::nullopt;
}

std::string Node::GetString(std::string_view key, std::string fallback) const {
  auto v = Get(key);
  return v ? *v : fallback;
}

int Node::GetInt(std::string_view key, int fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  int out = 0;
  if (!ParseInt(*v, out)) throw LayoutError(source, line, name + "." + std::string(key) + " is not a number");
  return out;
}

bool Node::GetBool(std::string_view key, bool fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  if (*v == "true") return true;
  if (*v == "false") return false;
  throw LayoutError(source, line, name + "." + std::string(key) + " must be true or false");
}

std::vector<int> Node::GetInts(std::string_view key) const {
  std::vector<int> out;
  auto v = Get(key);
  if (!v) return out;
  std::string_view rest = *v;
  // Each pass trims, then takes the run up to the next whitespace: "243 239 167" yields three
  // numbers, and a blank value yields an empty list.
  while (!(rest = Trim(rest)).empty()) {
    size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    int n = 0;
    if (!ParseInt(rest.substr(0, end), n))
      throw LayoutError(source, line, name + "." + std::string(key) + " must be a list of numbers");
    out.push_back(n);
    rest.remove_prefix(end);
  }
  return out;
}

std::optional<Rect> Node::GetBounds() const {
  // A missing Bounds gives nothing, but a present one with the wrong count or a negative width or
  // height is an error; negative left and top are allowed.
  if (!Get("Bounds")) return std::nullopt;
  auto n = GetInts("Bounds");
  if (n.size() != 4 || n[2] < 0 || n[3] < 0)
    throw LayoutError(source, line, name + ".Bounds must be: left top width height");
  return Rect{n[0], n[1], n[2], n[3]};
}

// The search is depth first in child order, so a match deep inside an earlier child wins over a
// later sibling; names are only checked for uniqueness among siblings.
const Node* Node::Find(std::string_view child_name) const {
  for (const auto& c : children) {
    if (c.name == child_name) return &c;
    if (const Node* deeper = c.Find(child_name)) return deeper;
  }
  return nullptr;
}

const Node& Node::Require(std::string_view child_name) const {
  if (const Node* n = Find(child_name)) return *n;
  throw LayoutError(source, line, "layout " + name + " has no control " + std::string(child_name));
}

Node Parse(std::string_view text, const std::string& source) {
  std::vector<Node> stack;
  std::optional<Node> root;
  // Blank and comment lines are counted too, so reported line numbers match the file.
  int line_no = 0;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view raw = text.substr(0, eol);
    // A last line with no newline is consumed whole.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++line_no;
    // Drops the carriage return of CRLF line endings.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;

    if (line == "end") {
      if (stack.empty()) throw LayoutError(source, line_no, "\"end\" without an open item");
      Node done = std::move(stack.back());
      stack.pop_back();
      // Closing the outermost item makes it the root; a second top-level item fails here or at the
      // check for text after the form.
      if (stack.empty()) {
        if (root) throw LayoutError(source, line_no, "a layout holds one form");
        root = std::move(done);
      } else {
        stack.back().children.push_back(std::move(done));
      }
      continue;
    }
    // Any '=' makes the line a property, so "image A=B" is read as a property, not an item.
    size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      if (stack.empty()) throw LayoutError(source, line_no, "property outside any item");
      std::string_view key = Trim(line.substr(0, eq));
      if (!IsIdentifier(key)) throw LayoutError(source, line_no, "bad property name");
      Node& cur = stack.back();
      if (cur.Get(key)) throw LayoutError(source, line_no, "property " + std::string(key) + " given twice");
      cur.properties.emplace_back(std::string(key), Unquote(Trim(line.substr(eq + 1)), source, line_no));
      continue;
    }
    // The kind ends at the first space or tab; the rest, trimmed, must be one identifier, so
    // "image Foo Bar" is rejected.
    size_t sp = line.find_first_of(" \t");
    std::string_view kind = line.substr(0, sp);
    std::string_view name = sp == std::string_view::npos ? std::string_view{} : Trim(line.substr(sp));
    if (!IsIdentifier(kind) || !IsIdentifier(name))
      throw LayoutError(source, line_no, "expected \"kind Name\", \"Property = value\" or \"end\"");
    if (root) throw LayoutError(source, line_no, "text after the end of the form");
    if (!stack.empty()) {
      for (const auto& sibling : stack.back().children)
        if (sibling.name == name)
          throw LayoutError(source, line_no, "control " + std::string(name) + " given twice");
    }
    Node n;
    n.kind = std::string(kind);
    n.name = std::string(name);
    n.source = source;
    n.line = line_no;
    stack.push_back(std::move(n));
  }
  // An item still open at the end is reported at the last line of the text.
  if (!stack.empty()) throw LayoutError(source, line_no, "\"" + stack.back().name + "\" has no \"end\"");
  if (!root) throw LayoutError(source, line_no, "empty layout");
  return std::move(*root);
}

}  // namespace layout
