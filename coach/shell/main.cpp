// The program entry of the course.
#include <windows.h>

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
#include "intro.h"
#include "main_menu.h"
#include "random.h"
#include "podsumowanie_sprawdzianu.h"
#include "sprawdzian.h"
#include "sprawdzian_zrozumienie.h"
#include "wybor_sprawdzianu.h"

namespace {

// Win+M: the system minimises every other window.
void MinimizeOtherWindows() {
  keybd_event(0x5B, 0, 0, 0);
  keybd_event(0x4D, 0, 0, 0);
  keybd_event(0x4D, 0, KEYEVENTF_KEYUP, 0);
  keybd_event(0x5B, 0, KEYEVENTF_KEYUP, 0);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  MinimizeOtherWindows();
  Random();  // seeded at start-up, before any screen draws from it
  const int exit_code = RunApplication("Lumetra PL", [](TApplication* application) {
    Intro_programu = new TIntro_programu(nullptr);
    Intro_programu->Show();
    Intro_programu->Refresh();
    application->CreateForm(Main_menu_screen);
    application->CreateForm(Teoria_spis_screen);
    application->CreateForm(Teoria_nauka_screen);
    application->CreateForm(Wybor_cwiczenia_screen);
    application->CreateForm(About_screen);
    application->CreateForm(Wybor_sprawdzianu_screen);
    application->CreateForm(Sprawdzian_screen);
    application->CreateForm(Sprawdzian_zrozumienie_screen);
    application->CreateForm(Cwiczenie_1_screen);
    application->CreateForm(Cwiczenie_2_screen);
    application->CreateForm(Cwiczenie_3_screen);
    application->CreateForm(Cwiczenie_4_screen);
    application->CreateForm(Cwiczenie_5_screen);
    application->CreateForm(Cwiczenie_6_screen);
    application->CreateForm(Cwiczenie_7_screen);
    application->CreateForm(Cwiczenie_8_screen);
    application->CreateForm(Wybor_zestawu_screen);
    application->CreateForm(Wybor_cwiczenia_2_screen);
    application->CreateForm(Teoria_spis_1do3_screen);
    application->CreateForm(Cwiczenie_9plus_screen);
    application->CreateForm(Podsumowanie_sprawdzianu_screen);
  });
  if (Intro_programu) {
    delete Intro_programu;
    Intro_programu = nullptr;
  }
  return exit_code;
}
