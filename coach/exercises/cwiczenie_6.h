// Exercise 6: Start flashes three words one after another, each for the
// exposure that Plus and Minus set; the check button shows the three words.
#pragma once

#include <string>

#include "coach/exercises/exercise_screen.h"
#include "shared/screen_font.h"
#include "coach/exercises/word_drills.h"

// Where exercise 6 draws, shared with the tests that keep its texts fitting.
namespace cwiczenie_6 {
inline constexpr RECT WordRect{300, 215, 700, 490};
inline constexpr RECT AnswerRect{340, 465, 690, 490};
inline constexpr RECT ExposureRect{60, 355, 115, 400};
inline constexpr ScreenFontSpec kWordFont{20, 700, kArial};
inline constexpr ScreenFontSpec kAnswerFont{14, 700, kArial};
// What erases a flashed word: blanks drawn opaquely over it.
inline constexpr char kBlank[] = "                                                              ";
inline constexpr ExerciseFrame kFrame{.number = 6, .back_sets_idle = false, .opaque_description = true};
}  // namespace cwiczenie_6

class TCwiczenie_6_screen : public TExerciseScreen {
 public:
  explicit TCwiczenie_6_screen(TComponent* AOwner);

  // Start: the flash of three words.
  void StartClick(TObject* Sender) override;
  // The three words of the last flash.
  void SprawdzClick(TObject* Sender);
  // A longer or shorter exposure, shown at once.
  void PlusClick(TObject* Sender);
  void MinusClick(TObject* Sender);

  void FlashWords();
  // The normal caption, the exposure and the description panel; it takes
  // the description's place in the repaint on activation.
  void DrawExposurePanel();
  void DrawDescription() override { DrawExposurePanel(); }

  // How long each word and each blank stays, in milliseconds; kept for the
  // whole run.
  double ExposureMs = flashed_words::kStartExposureMs;
  // The three words of the last flash, as the check shows them.
  std::string Answer;

 protected:
  void CreateContent() override;
  // The flashed words are never drawn again.
  bool ContentShown() const override { return false; }

  GdiObject<HFONT> WordFont;
  GdiObject<HFONT> AnswerFont;
};
