// What the number tables of exercises 3 (5x5) and 4 (6x6) share: Start
// draws a new table of the numbers 1..N in random order and starts the
// stopwatch, the same button then stops it; the last time stays until the
// next Start. The table is drawn again on activation only while the
// stopwatch runs.
#pragma once

#include <memory>

#include <cstdint>

#include "coach/exercises/exercise_screen.h"
#include "coach/exercises/schulte_table.h"
#include "framework/gdi.h"
#include "shared/clock.h"
#include "shared/screen_font.h"

namespace schulte_screen {
// The numbers' font.
inline constexpr ScreenFontSpec kCellFont{28, 700, kComicSansMs};
// The stopwatch display, at the top of the description panel, its font and
// its colour.
inline constexpr RECT StopwatchRect{20, 50, 150, 100};
inline constexpr ScreenFontSpec kStopwatchFont{36, 700, kComicSansMs};
inline constexpr COLORREF StopwatchColour = RGB(54, 83, 141);
// Cell k (row after row) of a table of `side` columns whose left edge is `left`.
inline constexpr RECT CellRect(int k, int side, int left) {
  return {left + schulte_table::kCellSize * (k % side),
          schulte_table::kTableTop + schulte_table::kCellSize * (k / side),
          left + schulte_table::kCellSize * (k % side + 1),
          schulte_table::kTableTop + schulte_table::kCellSize * (k / side + 1)};
}
}  // namespace schulte_screen

class TSchulteScreen : public TExerciseScreen {
 public:
  // `side`: 5 or 6 cells a row; `left`: the table's left edge.
  TSchulteScreen(TComponent* AOwner, const char* layout, const ExerciseFrame& frame, int side, int left);

  // Start: a new table and the stopwatch from zero; Stop: the time stands.
  void StartClick(TObject* Sender) override;
  // A stopwatch tick, every 100 ms: the time since Start, in tenths of seconds.
  void Timer1Timer(TObject* Sender) override;
  void Timer2Timer(TObject* Sender) override { DrawClock(Canvas()->Handle()); }
  // Also stops the stopwatch.
  void StopTimers() override;

  char CellText[schulte_table::kMaxCells][3] = {};
  int UsedNumbers[schulte_table::kMaxCells] = {};
  RECT CellRects[schulte_table::kMaxCells] = {};
  GdiObject<HFONT> CellFont;
  GdiObject<HFONT> StopwatchFont;
  RECT StopwatchRect = schulte_screen::StopwatchRect;
  int Running = 0;
  // The millisecond clock at the last Start or Stop click.
  std::uint32_t StartTime = 0;
  double ElapsedMs = 0;
  char StopwatchText[20] = {};
  std::unique_ptr<TBitmap> StartCaptionBitmap;
  std::unique_ptr<TBitmap> StartCaptionHoverBitmap;
  std::unique_ptr<TBitmap> StopCaptionBitmap;
  std::unique_ptr<TBitmap> StopCaptionHoverBitmap;

 protected:
  void LoadCaptions() override;
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;
  TBitmap* Caption(bool lit) override;
  // The table is only drawn again while the stopwatch runs.
  TBitmap* DrawnCaption(int flag) override {
    return (flag == 1 ? StopCaptionHoverBitmap : StopCaptionBitmap).get();
  }
  bool ContentShown() const override { return Idle == 0 && Running == 1; }

 private:
  const int side_, left_;
};
