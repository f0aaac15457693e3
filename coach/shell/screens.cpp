#include "about_screen.h"
#include "cwiczenie_1.h"
#include "cwiczenie_2.h"
#include "cwiczenie_3.h"
#include "cwiczenie_4.h"
#include "cwiczenie_5.h"
#include "cwiczenie_6.h"
#include "cwiczenie_7.h"
#include "cwiczenie_8.h"
#include "cwiczenie_9plus.h"
#include "teoria_nauka.h"
#include "teoria_spis.h"
#include "teoria_spis_1do3.h"
#include "wybor_cwiczenia.h"
#include "wybor_cwiczenia_2.h"
#include "wybor_zestawu.h"
#include "screens.h"

#include "intro.h"
#include "main_menu.h"
#include "podsumowanie_sprawdzianu.h"
#include "sprawdzian.h"
#include "sprawdzian_zrozumienie.h"
#include "wybor_sprawdzianu.h"

TIntro_programu* Intro_programu = nullptr;
TMain_menu_screen* Main_menu_screen = nullptr;
TTeoria_spis_screen* Teoria_spis_screen = nullptr;
TTeoria_nauka_screen* Teoria_nauka_screen = nullptr;
TWybor_cwiczenia_screen* Wybor_cwiczenia_screen = nullptr;
TAbout_screen* About_screen = nullptr;
TWybor_sprawdzianu_screen* Wybor_sprawdzianu_screen = nullptr;
TSprawdzian_screen* Sprawdzian_screen = nullptr;
TSprawdzian_zrozumienie_screen* Sprawdzian_zrozumienie_screen = nullptr;
TCwiczenie_1_screen* Cwiczenie_1_screen = nullptr;
TCwiczenie_2_screen* Cwiczenie_2_screen = nullptr;
TCwiczenie_3_screen* Cwiczenie_3_screen = nullptr;
TCwiczenie_4_screen* Cwiczenie_4_screen = nullptr;
TCwiczenie_5_screen* Cwiczenie_5_screen = nullptr;
TCwiczenie_6_screen* Cwiczenie_6_screen = nullptr;
TCwiczenie_7_screen* Cwiczenie_7_screen = nullptr;
TCwiczenie_8_screen* Cwiczenie_8_screen = nullptr;
TWybor_zestawu_screen* Wybor_zestawu_screen = nullptr;
TWybor_cwiczenia_2_screen* Wybor_cwiczenia_2_screen = nullptr;
TTeoria_spis_1do3_screen* Teoria_spis_1do3_screen = nullptr;
TCwiczenie_9plus_screen* Cwiczenie_9plus_screen = nullptr;
TPodsumowanie_sprawdzianu_screen* Podsumowanie_sprawdzianu_screen = nullptr;

TForm* SubScreen(int index) {
  TForm* const screens[kSubScreenCount] = {Teoria_spis_screen,
                                           Teoria_nauka_screen,
                                           Wybor_cwiczenia_screen,
                                           About_screen,
                                           Wybor_sprawdzianu_screen,
                                           Sprawdzian_screen,
                                           Sprawdzian_zrozumienie_screen,
                                           Cwiczenie_1_screen,
                                           Cwiczenie_2_screen,
                                           Cwiczenie_3_screen,
                                           Cwiczenie_4_screen,
                                           Cwiczenie_5_screen,
                                           Cwiczenie_6_screen,
                                           Cwiczenie_7_screen,
                                           Cwiczenie_8_screen,
                                           Wybor_zestawu_screen,
                                           Wybor_cwiczenia_2_screen,
                                           Teoria_spis_1do3_screen,
                                           Cwiczenie_9plus_screen,
                                           Podsumowanie_sprawdzianu_screen};
  return screens[index];
}

void ClearSubScreens() {
  Teoria_spis_screen = nullptr;
  Teoria_nauka_screen = nullptr;
  Wybor_cwiczenia_screen = nullptr;
  About_screen = nullptr;
  Wybor_sprawdzianu_screen = nullptr;
  Sprawdzian_screen = nullptr;
  Sprawdzian_zrozumienie_screen = nullptr;
  Cwiczenie_1_screen = nullptr;
  Cwiczenie_2_screen = nullptr;
  Cwiczenie_3_screen = nullptr;
  Cwiczenie_4_screen = nullptr;
  Cwiczenie_5_screen = nullptr;
  Cwiczenie_6_screen = nullptr;
  Cwiczenie_7_screen = nullptr;
  Cwiczenie_8_screen = nullptr;
  Wybor_zestawu_screen = nullptr;
  Wybor_cwiczenia_2_screen = nullptr;
  Teoria_spis_1do3_screen = nullptr;
  Cwiczenie_9plus_screen = nullptr;
  Podsumowanie_sprawdzianu_screen = nullptr;
}
