// The 21 screens of the course, one form variable each, set when the form
// is made and cleared by CloseProgram.
#pragma once

class TForm;
class TMain_menu_screen;
class TTeoria_spis_screen;
class TTeoria_nauka_screen;
class TWybor_cwiczenia_screen;
class TAbout_screen;
class TWybor_sprawdzianu_screen;
class TSprawdzian_screen;
class TSprawdzian_zrozumienie_screen;
class TCwiczenie_1_screen;
class TCwiczenie_2_screen;
class TCwiczenie_3_screen;
class TCwiczenie_4_screen;
class TCwiczenie_5_screen;
class TCwiczenie_6_screen;
class TCwiczenie_7_screen;
class TCwiczenie_8_screen;
class TWybor_zestawu_screen;
class TWybor_cwiczenia_2_screen;
class TTeoria_spis_1do3_screen;
class TCwiczenie_9plus_screen;
class TPodsumowanie_sprawdzianu_screen;

extern TMain_menu_screen* Main_menu_screen;
extern TTeoria_spis_screen* Teoria_spis_screen;
extern TTeoria_nauka_screen* Teoria_nauka_screen;
extern TWybor_cwiczenia_screen* Wybor_cwiczenia_screen;
extern TAbout_screen* About_screen;
extern TWybor_sprawdzianu_screen* Wybor_sprawdzianu_screen;
extern TSprawdzian_screen* Sprawdzian_screen;
extern TSprawdzian_zrozumienie_screen* Sprawdzian_zrozumienie_screen;
extern TCwiczenie_1_screen* Cwiczenie_1_screen;
extern TCwiczenie_2_screen* Cwiczenie_2_screen;
extern TCwiczenie_3_screen* Cwiczenie_3_screen;
extern TCwiczenie_4_screen* Cwiczenie_4_screen;
extern TCwiczenie_5_screen* Cwiczenie_5_screen;
extern TCwiczenie_6_screen* Cwiczenie_6_screen;
extern TCwiczenie_7_screen* Cwiczenie_7_screen;
extern TCwiczenie_8_screen* Cwiczenie_8_screen;
extern TWybor_zestawu_screen* Wybor_zestawu_screen;
extern TWybor_cwiczenia_2_screen* Wybor_cwiczenia_2_screen;
extern TTeoria_spis_1do3_screen* Teoria_spis_1do3_screen;
extern TCwiczenie_9plus_screen* Cwiczenie_9plus_screen;
extern TPodsumowanie_sprawdzianu_screen* Podsumowanie_sprawdzianu_screen;

// The 20 sub-screens as plain forms, in creation order (for CloseProgram).
TForm* SubScreen(int index);
constexpr int kSubScreenCount = 20;
// Clears the 20 sub-screen variables.
void ClearSubScreens();
