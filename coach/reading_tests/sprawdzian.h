// The timed reading: the chosen test read part by part against the clock.
#pragma once

#include <memory>

#include <cstdint>

#include "coach/shell/coach_screen.h"
#include "framework/gdi.h"

// One test's text as the reading shows it.
struct TestText {
  int32_t WordCount;
  int32_t LastPart;  // number of parts - 1
  char Parts[5][3000];
};

class TSprawdzian_screen : public TCoachScreen {
 public:
  explicit TSprawdzian_screen(TComponent* AOwner);

  std::unique_ptr<TBitmap> StartBitmap;
  std::unique_ptr<TBitmap> StartBigBitmap;
  std::unique_ptr<TBitmap> StopBitmap;
  std::unique_ptr<TBitmap> StopBigBitmap;
  std::unique_ptr<TBitmap> DalejBitmap;
  std::unique_ptr<TBitmap> DalejBigBitmap;
  double StartTime = 0;
  GdiObject<HFONT> HeaderFont;
  RECT HeaderCountRect{}, HeaderInstructionRect{}, ElapsedRect{}, HeaderTitleRect{};
  double ElapsedMs = 0;
  char ElapsedText[20] = {};
  GdiObject<HFONT> ElapsedFont;
  GdiObject<HFONT> PassageFont;
  RECT PassageRect{}, HintRect{};
  int TestIndex = 0;

  void CreateScreen() override;
  void FormActivate(TObject* Sender) override;
  void Timer1Timer(TObject* Sender) override { DrawElapsedTime(); }
  void StartClick(TObject* Sender);
  void StartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
  void WMActivate(TMessage& Message) override;

 private:
  void FillTestTexts();
  void DrawTestHeader(int test, bool opaque);
  void DrawTestPart(int test, int part);
  void DrawElapsedTime();
  void DrawStartCaption(bool lit);
  // The caption of a screen drawn anew: normal, or lit where the pointer
  // stands on Start.
  void DrawCaptionAnew();

  // The eight tests' texts, filled once when the screen is made.
  TestText TestTexts[8] = {};
  // The start button and its caption share one flag.
  HoverHighlight hover_{1};
  int PartShown = 0;     // 1 while a part of the text is on the screen
  int TimerStarted = 0;  // 1 once StartTime is taken for the current reading
  int PartIndex = 0;     // the part shown, 0..LastPart
};
