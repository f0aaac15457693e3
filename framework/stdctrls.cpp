// The windowed controls of the stored layouts.
#include "forms.h"

TWinControl* CreateStdControl(const std::string& kind, TComponent* owner) {
  return nullptr;
}
