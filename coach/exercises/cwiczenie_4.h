// Exercise 4: the 6x6 number table with a stopwatch.
#pragma once

#include "coach/exercises/schulte_screen.h"

class TCwiczenie_4_screen : public TSchulteScreen {
 public:
  explicit TCwiczenie_4_screen(TComponent* AOwner);
};
