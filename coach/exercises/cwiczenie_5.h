// Exercise 5: three chains of digits, each with the number to count in it
// in front and a check button beside it that shows how often the number was
// put into the chain.
#pragma once

#include "coach/exercises/counting_drills.h"
#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"

// Where exercise 5 draws, shared with the tests that keep its texts fitting.
namespace cwiczenie_5 {
inline constexpr RECT ChainRects[digit_chains::kChains] = {
    {300, 152, 650, 175}, {300, 212, 650, 235}, {300, 272, 650, 305}};
inline constexpr RECT TargetRects[digit_chains::kChains] = {
    {220, 152, 300, 175}, {220, 212, 300, 235}, {220, 272, 300, 305}};
inline constexpr RECT CountRects[digit_chains::kChains] = {
    {720, 152, 760, 175}, {720, 212, 760, 235}, {720, 272, 760, 305}};
// The chains, plain (the frame's ContentFont); the targets and the counts, bold.
inline constexpr ScreenFontSpec kContentFont{15, 400, kArial};
inline constexpr ScreenFontSpec kTargetFont{15, 700, kArial};
inline constexpr ExerciseFrame kFrame{.number = 5, .instructions_rect = exercise_frame::LongInstructionsRect};
}  // namespace cwiczenie_5

class TCwiczenie_5_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_5_screen(TComponent* AOwner);

  // Check button k (0..2): the count of chain k over the last content.
  void CheckClick(int k);

  GdiObject<HFONT> TargetFont;
  int InsertCount[digit_chains::kChains] = {0, 0, 0};

 protected:
  void CreateContent() override;
  void GenerateContent() override;
  void DrawContent(HDC dc) override;

 private:
  // The content of the last Start; it stays in memory after Back.
  digit_chains::Chains Chains = {};
  char CountText[3] = "0";
};
