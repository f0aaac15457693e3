// The frame that the screens of exercises 1-8 share: the round Start button
// with its caption picture, the description panel (title, aim and
// instructions of the exercise), DrawExercise with its flag for new content
// or a redraw, the Idle flag that decides whether a repaint on activation
// brings the content back, and the hover of the caption.
//
// A screen states its values in an ExerciseFrame and adds its content:
// CreateContent (its fonts and rectangles), GenerateContent (new content,
// the only step that draws random values) and DrawContent.
#pragma once

#include <memory>

#include <string>

#include "coach/exercises/description_font.h"
#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"
#include "shared/clock.h"

namespace exercise_frame {

// The description panel on the left.
inline constexpr RECT TitleRect{8, 125, 154, 147};
inline constexpr RECT AimRect{8, 170, 154, 219};
inline constexpr RECT InstructionsRect{8, 240, 154, 404};
// Exercise 5 gives its longer instructions more room (exercise 7 has a
// rectangle of its own, cwiczenie_7::InstructionsRect).
inline constexpr RECT LongInstructionsRect{8, 240, 158, 444};
// Where the caption picture beside Start is copied, and its size.
inline constexpr POINT CaptionAt{182, 450};
inline constexpr int CaptionWidth = 50, CaptionHeight = 20;
}  // namespace exercise_frame

// What tells one exercise screen's frame from another's; a screen names only
// the fields in which it differs from these defaults.
struct ExerciseFrame {
  int number = 1;                   // 1..8: its texts and its ResumeCode
  bool back_sets_idle = true;       // Back also sets Idle (all but 3 and 6)
  bool close_stops_timers = true;   // the screen has OnClose (all but 7)
  bool stopwatch = false;           // 3 and 4: Timer2 is the clock, activation clears Idle
  bool hover_draws_clock = false;   // the caption hover also draws the clock (3, 4, 7)
  bool opaque_description = false;  // the panel's texts on bands of page colour (6, 8)
  RECT instructions_rect = exercise_frame::InstructionsRect;
};

class TExerciseScreen : public TCoachScreen {
 public:
  TExerciseScreen(TComponent* AOwner, const char* layout, const ExerciseFrame& frame);

  // Start (and its caption Image2): Idle = 0 and new content.
  virtual void StartClick(TObject* Sender);
  // The pointer over Start or its caption: the caption lit once.
  virtual void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // The pointer over the background: the caption's normal picture back; the
  // content stays.
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  void FormActivate(TObject* Sender) override;
  // The clock; on exercises 3 and 4 Timer1 is the stopwatch and Timer2 the clock.
  void Timer1Timer(TObject* Sender) override {
    if (!frame_.stopwatch) DrawClock(Canvas()->Handle());
  }
  // Refresh, the panel, the clock and, while there is content, the content.
  void WMActivate(TMessage& Message) override;

  // Flag 1 makes new content and draws it; flag 0 draws the content made
  // last and draws no random values.
  virtual void DrawExercise(int flag);
  virtual void DrawDescription();

  std::unique_ptr<TBitmap> CaptionBitmap;
  std::unique_ptr<TBitmap> CaptionHoverBitmap;
  GdiObject<HFONT> DescriptionFont;
  GdiObject<HFONT> ContentFont;
  RECT TitleRect{};
  RECT AimRect{};
  RECT InstructionsRect{};

 protected:
  // The frame's part of FormCreate: captions, rectangles, fonts, Idle = 1.
  void CreateScreen() final;
  // Loads the caption pictures, the normal one first ("Rysuj", "Rysuj_big").
  virtual void LoadCaptions();
  // The screen's content rectangles and fonts (ContentFont and others).
  virtual void CreateContent() {}
  // New content; the only step that draws random values.
  virtual void GenerateContent() {}
  // Draws the content; the canvas is transparent, black, ContentFont (where
  // the screen has one) selected.
  virtual void DrawContent(HDC dc) {}
  // The caption picture of the hover: lit over Start, normal over the
  // background.
  virtual TBitmap* Caption(bool lit) { return (lit ? CaptionHoverBitmap : CaptionBitmap).get(); }
  // What DrawExercise copies to the caption area; null copies nothing.
  virtual TBitmap* DrawnCaption(int flag) { return Caption(flag == 1); }
  // Whether an activation brings the content back.
  virtual bool ContentShown() const { return Idle == 0; }
  void DrawCaption(TBitmap* picture);

  const ExerciseFrame frame_;
  // The caption's hover flags; they keep their values for the whole run.
  HoverHighlight caption_hover_{1};
  const char* title_;
  const char* aim_;
  std::string instructions_;
};
