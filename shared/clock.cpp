#include "shared/clock.h"

#include <vector>

#include "framework/sysutils.h"

GdiObject<HFONT> ClockFont;
std::string ClockText;

namespace {

// What a tick last left on a screen: the paint count then, the text drawn,
// and the tick count until which that text cannot change (the next second).
struct ClockShown {
  const TForm* form;
  unsigned paints;
  std::string text;
  ULONGLONG valid_until;
};

ClockShown& ClockOn(const TForm& form) {
  static std::vector<ClockShown> shown;
  for (ClockShown& c : shown)
    if (c.form == &form) return c;
  shown.push_back({&form, ~0u, {}, 0});
  return shown.back();
}

}  // namespace

void ClockTick(TForm& form) {
  ClockShown& shown = ClockOn(form);
  const ULONGLONG now = GetTickCount64();
  if (form.PaintCount() == shown.paints && now < shown.valid_until) return;
  // A hidden screen shows nothing; it is painted afresh when shown.
  if (!form.Showing()) return;
  SYSTEMTIME time;
  GetLocalTime(&time);
  shown.valid_until = now + (1000 - time.wMilliseconds);
  if (form.PaintCount() == shown.paints && CurrentTimeText() == shown.text) return;
  DrawClock(form.Canvas()->Handle());
  shown.paints = form.PaintCount();
  shown.text = ClockText;
}

void DrawClock(HDC dc) {
  SetBkColor(dc, RGB(207, 207, 207));
  ClockText = CurrentTimeText();
  SelectObject(dc, ClockFont.get());
  RECT r = ClockRect;
  DrawTextA(dc, ClockText.c_str(), -1, &r, DT_CENTER);
}
