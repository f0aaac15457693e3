/*
 * Exercise 5's screen: GenerateContent builds three digit chains and copies their insert counts
 * into InsertCount, DrawContent writes each chain in the content font and each target in bold, and
 * each of the three check buttons draws one chain's count beside it. The counts come from the last
 * GenerateContent, so a check before any Start shows the zeros InsertCount starts with.
 */
#include "coach/exercises/cwiczenie_5.h"

#include "coach/exercises/number_text.h"
#include "shared/screen_font.h"

COACH_SCREEN_UNIT(Cwiczenie_5_screen);

TCwiczenie_5_screen::TCwiczenie_5_screen(TComponent* AOwner)
    : TExerciseScreen(AOwner, "TCwiczenie_5_screen", cwiczenie_5::kFrame) {
  // This screen's Start control is named Sttart.
  Publish("SttartClick", &TCwiczenie_5_screen::StartClick);
  Publish("SttartMouseMove", &TCwiczenie_5_screen::StartMouseMove);
  // Button names count from 1, CheckClick's index from 0: Sprawdz_1Click checks chain 0.
  for (int k = 0; k < digit_chains::kChains; ++k)
    PublishHandler("Sprawdz_" + std::to_string(k + 1) + "Click", [this, k](TObject*) { CheckClick(k); });
  LoadScreen();
}

void TCwiczenie_5_screen::CreateContent() {
  ContentFont = CreateScreenFont(cwiczenie_5::kContentFont);
  TargetFont = CreateScreenFont(cwiczenie_5::kTargetFont);
}

void TCwiczenie_5_screen::GenerateContent() {
  digit_chains::Build(Random(), Chains);
  std::copy(std::begin(Chains.insert_count), std::end(Chains.insert_count), InsertCount);
}

void TCwiczenie_5_screen::DrawContent(HDC dc) {
  for (int c = 0; c < digit_chains::kChains; ++c)
    DrawIn(dc, Chains.rows[c], cwiczenie_5::ChainRects[c], DT_CENTER | DT_SINGLELINE, digit_chains::kLength);
  SelectObject(dc, TargetFont.get());
  for (int c = 0; c < digit_chains::kChains; ++c)
    DrawIn(dc, Chains.targets[c], cwiczenie_5::TargetRects[c], DT_CENTER | DT_SINGLELINE, 3);
  Idle = 0;
}

void TCwiczenie_5_screen::CheckClick(int k) {
  NumberToText(InsertCount[k], CountText);
  HDC dc = Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, TargetFont.get());
  DrawIn(dc, CountText, cwiczenie_5::CountRects[k], DT_CENTER | DT_SINGLELINE);
}
