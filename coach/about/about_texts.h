// What the About screen draws and where: one source for the screen and for
// the check that every text fits its place.
#pragma once

#include <windows.h>

#include <string>

#include "coach_texts.h"
#include "settings/settings.h"
#include "shared/screen_font.h"

inline constexpr RECT CreditsRect{540, 200, 740, 360};
inline constexpr RECT LegalRect{440, 450, 795, 575};
inline constexpr ScreenFontSpec kCreditsFont{16, 700, kArial};
inline constexpr ScreenFontSpec kLegalFont{14, 700, kArial};
// The link picture lies here, under the credits.
inline constexpr RECT LinkRect{584, 336, 713, 361};

// The credits, eight lines: the edition, two empty lines, the producer's
// label, an empty line, the producer's name, support address and web address.
inline std::string CreditsText() {
  return std::string(content::kAboutEdition) + "\n\n\n" + content::kAboutProducerLabel + "\n\n" +
         content::kProducerName + "\n" + SupportAddress + "\n" + MakerSiteAddress;
}
