// Addresses that the programs open or show, kept in one place: the course
// and the support contact read the same values.
#pragma once

// The web address behind the main menu's banner: the course's own page.
inline constexpr char BannerSiteAddress[] = "https://lumetra.example/kurs/";
// The producer's web address.
inline constexpr char MakerSiteAddress[] = "https://lumetra.example/";
// The producer's support mail address.
inline constexpr char SupportAddress[] = "pomoc@lumetra.example";
