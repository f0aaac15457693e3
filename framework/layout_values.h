// Values of stored layouts as the library's types: colours by name or as
// "r g b", and enumerations by their names.
#pragma once

#include <initializer_list>
#include <utility>

#include "framework/graphics.h"
#include "framework/layout/layout.h"

TColor LayoutColor(const layout::Node& node, const char* key, TColor fallback);

template <class E>
E LayoutEnum(const layout::Node& node, const char* key, E fallback,
             std::initializer_list<std::pair<const char*, E>> names) {
  auto v = node.Get(key);
  if (!v) return fallback;
  for (const auto& [name, value] : names)
    if (*v == name) return value;
  throw layout::LayoutError(node.source, node.line, node.name + "." + key + ": unknown value " + *v);
}
