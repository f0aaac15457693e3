// Exercise 3: the 5x5 number table with a stopwatch.
#pragma once

#include "coach/exercises/schulte_screen.h"

class TCwiczenie_3_screen : public TSchulteScreen {
 public:
  explicit TCwiczenie_3_screen(TComponent* AOwner);
};
