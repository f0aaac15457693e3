/*
 * Reads a colour property: a missing key gives the fallback, a name from the table gives its
 * colour constant, and anything else must be three integers taken as red, green and blue.
 */
#include "framework/layout_values.h"

TColor LayoutColor(const layout::Node& node, const char* key, TColor fallback) {
  auto v = node.Get(key);
  if (!v) return fallback;
  static const std::pair<const char*, TColor> named[] = {{"clBtnFace", clBtnFace},
                                                         {"clBtnText", clBtnText},
                                                         {"clInfoBk", clInfoBk},
                                                         {"clInfoText", clInfoText},
                                                         {"clWindow", clWindow},
                                                         {"clWindowText", clWindowText},
                                                         {"clHighlightText", clHighlightText},
                                                         {"clBlack", clBlack},
                                                         {"clWhite", clWhite},
                                                         {"clRed", clRed},
                                                         {"clGreen", clGreen},
                                                         {"clBlue", clBlue},
                                                         {"clGray", clGray},
                                                         {"clSilver", clSilver},
                                                         {"clYellow", clYellow}};
  // Names are matched exactly and case-sensitively, before any attempt to read numbers.
  for (const auto& [name, color] : named)
    if (*v == name) return color;
  auto rgb = node.GetInts(key);
  // Any count other than three is an error; the three numbers are not range-checked here.
  if (rgb.size() != 3)
    throw layout::LayoutError(node.source, node.line, node.name + "." + key + " is no colour");
  return RGBColor(rgb[0], rgb[1], rgb[2]);
}
