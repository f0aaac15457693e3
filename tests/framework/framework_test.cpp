// The class library on the Wine desktop: forms from stored layouts, mouse
// routing, repaint, activation routing, modal loops, timers, pictures.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "common_texts.h"
#include "framework/forms.h"
#include "framework/input_receipt.h"
#include "framework/testkit/testkit.h"
#include "tests/framework/handshake_program.h"

namespace {

class TTestForm : public TForm {
 public:
  explicit TTestForm(TComponent* owner) : TForm(owner, "TTestForm") {
    Publish("FormCreate", &TTestForm::FormCreate);
    Publish("FormActivate", &TTestForm::FormActivate);
    Publish("FormClose", &TTestForm::FormClose);
    Publish("BackgroundMouseMove", &TTestForm::BackgroundMouseMove);
    Publish("LowerClick", &TTestForm::LowerClick);
    Publish("LowerDblClick", &TTestForm::LowerDblClick);
    Publish("LowerMouseMove", &TTestForm::LowerMouseMove);
    Publish("UpperClick", &TTestForm::UpperClick);
    Publish("HiddenClick", &TTestForm::HiddenClick);
    Publish("Timer1Timer", &TTestForm::Timer1Timer);
    Load();
  }
  Control<TImage> Background{this, "Background"}, Lower{this, "Lower"}, Upper{this, "Upper"},
      Hidden{this, "Hidden"};
  Control<TTimer> Timer1{this, "Timer1"};

  void FormCreate(TObject*) { ++created; }
  void FormActivate(TObject*) { ++activated; }
  void FormClose(TObject*, TCloseAction&) { ++closed; }
  void BackgroundMouseMove(TObject*, TShiftState, int, int) { events.push_back("background move"); }
  void LowerClick(TObject*) {
    events.push_back("Lower click");
    if (on_click) on_click();
  }
  void LowerDblClick(TObject*) { events.push_back("Lower double click"); }
  void LowerMouseMove(TObject*, TShiftState, int x, int y) {
    events.push_back("Lower move " + std::to_string(x) + "," + std::to_string(y));
  }
  void UpperClick(TObject*) { events.push_back("Upper click"); }
  void HiddenClick(TObject*) { events.push_back("Hidden click"); }
  void Timer1Timer(TObject*) {
    ++ticks;
    if (on_tick) on_tick();
  }

  // With `route_activate`, WM_ACTIVATE reaches WMActivate and nothing else.
  void Dispatch(TMessage& m) override {
    if (route_activate && m.Msg == WM_ACTIVATE)
      WMActivate(m);
    else
      TForm::Dispatch(m);
  }
  void WMActivate(TMessage&) { ++wm_activates; }

  int created = 0, activated = 0, closed = 0, ticks = 0, wm_activates = 0;
  bool route_activate = false;
  std::vector<std::string> events;
  std::function<void()> on_tick, on_click;
};

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    app_ = new TApplication();
    app_->Initialize();
    app_->SetTitle("Testy biblioteki");
  }
  void TearDown() override { delete app_; }

 private:
  TApplication* app_ = nullptr;
};
const auto* const env = ::testing::AddGlobalTestEnvironment(new Environment);

// A form that is deleted at the end of the test.
struct ShownForm {
  ShownForm() : form(new TTestForm(Application)) {}
  ~ShownForm() { delete form; }
  TTestForm* operator->() const { return form; }
  TTestForm* form;
};

bool Near(COLORREF a, COLORREF b, int tolerance = 8) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// This thread's pointer has the system's shape. The system's own reports of
// the pointer's moves, which may follow a move a little later, set it anew.
::testing::AssertionResult PointerIs(LPCSTR shape) {
  return testkit::Eventually([=] { return GetCursor() == LoadCursorA(nullptr, shape); },
                             "the pointer's shape");
}

// The window shows the colour at the point (within the tolerance), once it
// has drawn it.
::testing::AssertionResult Shows(HWND w, POINT p, COLORREF want, int tolerance = 0) {
  COLORREF seen = 0;
  return testkit::Eventually(
      [&] { return Near(seen = testkit::PixelAt(w, p.x, p.y), want, tolerance); },
      testkit::ColourText(want) + " at " + std::to_string(p.x) + "," + std::to_string(p.y),
      [&] { return testkit::ColourText(seen); });
}

TEST(Forms, BuildsTheStoredLayoutAndBindsItsHandlers) {
  ShownForm f;
  EXPECT_EQ(f->created, 1) << "OnCreate runs once, when the form is made";
  EXPECT_EQ(f->Lower->Left, 20);
  EXPECT_EQ(f->Upper->Width, 100);
  EXPECT_FALSE(f->Hidden->Visible);
  EXPECT_EQ(f->Timer1->Interval, 50u);
  EXPECT_FALSE(f->Timer1->Enabled);
  ASSERT_EQ(f->Images().size(), 4u);
  EXPECT_EQ(f->Images().back()->Name, "Hidden") << "layout order";
  EXPECT_EQ(f->ClientWidth, 320);
  EXPECT_FALSE(f->Showing());
}

// The clicks and double clicks that a form's hot spots saw.
std::vector<std::string> Clicks(const TTestForm& f) {
  std::vector<std::string> out;
  for (const auto& e : f.events)
    if (e.find("click") != std::string::npos) out.push_back(e);
  return out;
}

std::string Joined(const std::vector<std::string>& events) {
  std::string out;
  for (const auto& e : events) out += (out.empty() ? "" : ", ") + e;
  return out;
}

// The form's hot spots saw exactly these clicks, and no more came once the
// form had handled everything.
::testing::AssertionResult ClicksWere(const TTestForm& f, const std::vector<std::string>& want) {
  return testkit::Steadily(
      f.Handle(), [&] { return Clicks(f) == want; }, "the clicks " + Joined(want),
      [&] { return Joined(Clicks(f)); });
}

TEST(Forms, MouseGoesToTheTopmostVisibleImageThenToTheForm) {
  ShownForm f;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  const HWND w = f->Handle();

  testkit::Click(w, 100, 100);  // both hot spots: the later one lies on top
  testkit::Click(w, 30, 30);
  testkit::Click(w, 210, 30);  // the hidden one takes nothing
  EXPECT_TRUE(ClicksWere(*f.form, {"Upper click", "Lower click"}));

  auto saw = [&](const std::string& e) {
    return std::find(f->events.begin(), f->events.end(), e) != f->events.end();
  };
  ASSERT_TRUE(testkit::MoveMouse(w, 30, 45));
  EXPECT_TRUE(saw("Lower move 10,25")) << "positions are the image's own: " << Joined(f->events);
  EXPECT_TRUE(PointerIs(IDC_HAND));
  f->events.clear();
  ASSERT_TRUE(testkit::MoveMouse(w, 300, 220));
  EXPECT_TRUE(saw("background move")) << Joined(f->events);
  EXPECT_TRUE(PointerIs(IDC_ARROW));
}

TEST(Forms, PressAndReleaseOverDifferentImagesIsNoClick) {
  ShownForm f;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  ASSERT_TRUE(testkit::Drag(f->Handle(), {30, 30}, {150, 150}));
  EXPECT_TRUE(ClicksWere(*f.form, {}));
}

// The system makes the second press of two within its double-click time and
// rectangle a double click: one click and one double click, not two clicks.
TEST(Forms, ADoubleClickIsOneClickAndOneDoubleClick) {
  const int later = static_cast<int>(GetDoubleClickTime()) + 100;
  const struct {
    const char* what;
    std::vector<std::pair<int, POINT>> presses;  // time after the first, point
    std::vector<std::string> events;
  } cases[] = {
      {"two quick presses", {{0, {50, 50}}, {100, {50, 50}}}, {"Lower click", "Lower double click"}},
      {"two slow presses", {{0, {50, 50}}, {later, {50, 50}}}, {"Lower click", "Lower click"}},
      {"two quick presses apart", {{0, {50, 50}}, {100, {30, 30}}}, {"Lower click", "Lower click"}},
      {"four quick presses",
       {{0, {50, 50}}, {100, {50, 50}}, {200, {50, 50}}, {300, {50, 50}}},
       {"Lower click", "Lower double click", "Lower click", "Lower double click"}},
  };
  for (const auto& c : cases) {
    ShownForm f;
    f->Show();
    ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
    testkit::AwaitDoubleClickTime();
    const DWORD start = GetTickCount();
    for (const auto& [after, at] : c.presses) testkit::ClickStamped(f->Handle(), at.x, at.y, start + after);
    EXPECT_TRUE(ClicksWere(*f.form, c.events)) << c.what;
  }
}

// A click that shows a form under the pointer, and a second press on that
// form: within the double-click time and rectangle of the click's press it
// is the second press of that double click; otherwise a click of its own.
TEST(Forms, APressOnTheFormThatAClickJustShowedEndsItsDoubleClick) {
  const int later = static_cast<int>(GetDoubleClickTime()) + 100;
  const struct {
    const char* what;
    int after;
    POINT at;
    std::vector<std::string> events;  // of the form shown
  } cases[] = {
      {"quick, same place", 100, {50, 50}, {"Lower double click"}},
      {"slow, same place", later, {50, 50}, {"Lower click"}},
      {"quick, elsewhere", 100, {30, 30}, {"Lower click"}},
  };
  for (const auto& c : cases) {
    ShownForm first, shown;
    first->Show();
    ASSERT_TRUE(testkit::AwaitIdle(first->Handle()));
    first->on_click = [&] { shown->Show(); };
    testkit::AwaitDoubleClickTime();
    const DWORD start = GetTickCount();
    testkit::ClickStamped(first->Handle(), 50, 50, start);
    ASSERT_TRUE(shown->Showing()) << c.what << ": the click's handler has run";
    testkit::ClickStamped(shown->Handle(), c.at.x, c.at.y, start + c.after);
    EXPECT_TRUE(ClicksWere(*first.form, {"Lower click"})) << c.what;
    EXPECT_TRUE(ClicksWere(*shown.form, c.events)) << c.what;
  }
}

TEST(Forms, RefreshWipesWhatWasDrawnOnTheCanvas) {
  ShownForm f;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  ASSERT_TRUE(Shows(f->Handle(), {275, 175}, RGB(200, 220, 240), 8)) << "the form's colour";
  const COLORREF background = testkit::PixelAt(f->Handle(), 275, 175);

  f->Canvas()->Brush.Color = clRed;
  f->Canvas()->FillRect(Rect(250, 150, 300, 200));
  EXPECT_TRUE(Shows(f->Handle(), {275, 175}, RGB(255, 0, 0)));
  f->Refresh();
  EXPECT_TRUE(Shows(f->Handle(), {275, 175}, background));
}

// What a form draws just before the library's pause is on the screen during
// it. The test owns the clock: a second thread takes the screen over and
// over while the pause lasts, and a picture finished inside it must show
// the drawing; a pause in which no picture showed it (a loaded machine may
// keep the watcher from looking at all) is taken again, longer. A pause
// that leaves the screen stale never passes.
TEST(Forms, WhatIsDrawnBeforeAPauseIsOnTheScreenDuringIt) {
  ShownForm f;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  const HWND w = f->Handle();
  const RECT drawn{250, 140, 300, 185};
  const POINT spots[] = {{drawn.left, drawn.top}, {drawn.right - 1, drawn.bottom - 1}, {275, 175}};
  auto shows_drawing = [&](const testkit::Pixels& px) {
    return std::all_of(std::begin(spots), std::end(spots),
                       [&](POINT p) { return Near(px.at(p.x, p.y), RGB(255, 0, 0)); });
  };
  std::optional<testkit::Pixels> during;
  std::atomic<bool> shown{false};
  for (DWORD pause = 400; pause <= 6400 && !shown; pause *= 2) {
    std::atomic<bool> pausing{false}, over{false};
    std::thread watcher([&] {
      while (!pausing && !over) Sleep(1);
      while (pausing && !shown) {
        auto picture = testkit::CaptureScreenOf(w);
        if (!pausing) break;
        shown = shows_drawing(picture);
        during = std::move(picture);
      }
    });
    f->Refresh();
    ASSERT_TRUE(testkit::AwaitIdle(w));
    f->Canvas()->Brush.Color = clRed;
    f->Canvas()->FillRect(Rect(drawn.left, drawn.top, drawn.right, drawn.bottom));
    pausing = true;
    SleepShowing(pause);
    pausing = false;
    over = true;
    watcher.join();
  }
  ASSERT_TRUE(during) << "no picture fell inside the pause";
  for (POINT p : spots) {
    EXPECT_TRUE(Near(during->at(p.x, p.y), RGB(255, 0, 0))) << "at " << p.x << "," << p.y;
  }
}

TEST(Forms, ImageWithoutPictureGetsACanvasOfItsSize) {
  ShownForm f;
  TCanvas* c = f->Hidden->Canvas();
  ASSERT_NE(f->Hidden->Picture.Bitmap(), nullptr);
  EXPECT_EQ(f->Hidden->Picture.Width(), 50);
  EXPECT_EQ(f->Hidden->Picture.Height(), 50);
  c->Brush.Color = clBlue;
  c->FillRect(Rect(0, 0, 10, 10));
  f->Hidden->Visible = true;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  f->Refresh();
  EXPECT_TRUE(Shows(f->Handle(), {205, 25}, RGB(0, 0, 255))) << "the image paints its canvas";
  EXPECT_TRUE(Shows(f->Handle(), {245, 65}, RGB(255, 255, 255))) << "a new canvas is white";
}

TEST(Forms, ActivateMessageCanBeRoutedToTheFormAlone) {
  ShownForm f, other;
  f->route_activate = true;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  EXPECT_GE(f->wm_activates, 1);
  EXPECT_EQ(f->activated, 1) << "OnActivate does not hang on WM_ACTIVATE";
  const int before = f->wm_activates;
  other->Show();  // deactivates f
  ASSERT_TRUE(testkit::AwaitIdle(other->Handle()));
  EXPECT_GT(f->wm_activates, before);
  f->Refresh();  // every other message still reaches the form
  EXPECT_TRUE(Shows(f->Handle(), {300, 230}, RGB(200, 220, 240), 8));
}

TEST(Forms, ShowModalBlocksTheOtherFormsWhileTheirTimersTick) {
  ShownForm main_form, modal;
  main_form->Show();
  main_form->Timer1->Enabled = true;
  bool main_enabled_meanwhile = true;
  modal->Timer1->Enabled = true;
  modal->on_tick = [&] {
    main_enabled_meanwhile = IsWindowEnabled(main_form->Handle()) != 0;
    if (modal->ticks == 5) modal->Close();
  };
  const int ticks_before = main_form->ticks;
  EXPECT_EQ(modal->ShowModal(), mrCancel);
  EXPECT_FALSE(main_enabled_meanwhile) << "the other form took no input";
  EXPECT_GT(main_form->ticks, ticks_before) << "its timer kept ticking";
  EXPECT_TRUE(IsWindowEnabled(main_form->Handle()));
  EXPECT_FALSE(modal->Showing());
  EXPECT_EQ(modal->closed, 1);
  EXPECT_EQ(modal->activated, 1);
}

TEST(Forms, AModalFormShownFromInsideAnotherTakesClicksAndTheOuterGoesOnAfterIt) {
  ShownForm outer, inner;
  bool inner_clicked = false, inner_was_enabled = false, outer_enabled_meanwhile = true;
  inner->on_tick = [&] {
    inner->Timer1->Enabled = false;
    inner_was_enabled = IsWindowEnabled(inner->Handle()) != 0;
    outer_enabled_meanwhile = IsWindowEnabled(outer->Handle()) != 0;
    // The click is handled when Click returns; the X server's echoes of the
    // pointer's warp may still come after it, as moves.
    inner_clicked = testkit::Click(inner->Handle(), 50, 50) &&  // on Lower
                    Clicks(*inner.form) == std::vector<std::string>{"Lower click"};
    inner->Close();
  };
  outer->Timer1->Enabled = true;
  outer->on_tick = [&] {
    outer->Timer1->Enabled = false;
    inner->Timer1->Enabled = true;
    inner->ShowModal();  // the outer one disabled it when it became modal
    outer->Close();
  };
  EXPECT_EQ(outer->ShowModal(), mrCancel);
  EXPECT_TRUE(inner_was_enabled) << "the inner modal form takes input";
  EXPECT_TRUE(inner_clicked) << Joined(inner->events);
  EXPECT_FALSE(outer_enabled_meanwhile) << "the outer one takes none meanwhile";
  EXPECT_FALSE(inner->Showing());
  EXPECT_FALSE(outer->Showing());
  EXPECT_TRUE(IsWindowEnabled(inner->Handle())) << "all forms take input again afterwards";
  EXPECT_TRUE(IsWindowEnabled(outer->Handle()));
}

TEST(Forms, QuitDuringAModalLoopEndsTheOuterLoopToo) {
  ShownForm modal;
  modal->Timer1->Enabled = true;
  modal->on_tick = [] { PostQuitMessage(7); };
  modal->ShowModal();
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT is posted again";
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_FALSE(modal->Showing());
}

// What a handler throws cannot cross the system's frames: the window
// procedure keeps it and the loop that dispatched the message throws it
// again. A modal showing that it ends puts back all it changed, whichever
// window procedure the handler ran in: a form's, the timers', the
// application's.
TEST(Forms, AHandlersExceptionEndsTheModalShowingWithTheOtherFormsAsTheyWere) {
  const struct {
    const char* what;
    std::function<void(TTestForm& modal)> arrange;
  } cases[] = {
      {"a click on the form",
       [](TTestForm& modal) {
         modal.on_click = [] { throw Exception("a click on the form"); };
         testkit::AwaitDoubleClickTime();  // no second press of a click before
         PostMessageA(modal.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
         PostMessageA(modal.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
       }},
      {"a timer's tick",
       [](TTestForm& modal) {
         modal.on_tick = [&modal] {
           modal.Timer1->Enabled = false;  // one tick, one exception
           throw Exception("a timer's tick");
         };
         modal.Timer1->Enabled = true;
       }},
      {"a minimise from outside",
       [](TTestForm&) {
         Application->OnMinimizeRequest = [](TObject*) { throw Exception("a minimise from outside"); };
         PostMessageA(Application->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
       }},
  };
  for (const auto& c : cases) {
    ShownForm main_form, modal;
    main_form->Show();
    SetWindowPos(main_form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    testkit::PumpUntilIdle();
    c.arrange(*modal.form);
    // A handler that does not throw would leave the form shown: it closes
    // at last, and the test fails instead of waiting for ever.
    main_form->Timer1->Interval = 10000;
    main_form->on_tick = [&] { modal->Close(); };
    main_form->Timer1->Enabled = true;
    std::string thrown;
    try {
      modal->ShowModal();
    } catch (const Exception& e) {
      thrown = e.what();
    }
    Application->OnMinimizeRequest = nullptr;
    EXPECT_EQ(thrown, c.what) << "the handler's exception leaves ShowModal";
    EXPECT_TRUE(IsWindowEnabled(main_form->Handle())) << c.what << ": the other form takes input again";
    EXPECT_TRUE(GetWindowLong(main_form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST)
        << c.what << ": and stays on top again";
    EXPECT_FALSE(modal->Showing()) << c.what;
    EXPECT_FALSE(modal->Modal()) << c.what;
    EXPECT_EQ(Application->ModalForm(), nullptr) << c.what;
    EXPECT_NO_THROW(testkit::PumpUntilIdle()) << c.what << ": it was thrown once";
  }
}

// A handler that deletes the modal form (as the course deletes its screens)
// ends the showing: the other forms take input and stay on top again.
TEST(Forms, AModalFormDeletedByAHandlerGivesTheOtherFormsBack) {
  ShownForm main_form;
  main_form->Show();
  SetWindowPos(main_form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  testkit::PumpUntilIdle();
  auto* modal = new TTestForm(Application);
  modal->Timer1->Enabled = true;
  modal->on_tick = [&] { delete modal; };
  EXPECT_EQ(modal->ShowModal(), mrCancel);
  EXPECT_TRUE(IsWindowEnabled(main_form->Handle())) << "the other form takes input again";
  EXPECT_TRUE(GetWindowLong(main_form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "and stays on top again";
  EXPECT_EQ(Application->ModalForm(), nullptr);
}

// A test form that notes, as it is deleted, whether it took input then.
struct TNotingForm : TTestForm {
  explicit TNotingForm(TComponent* owner) : TTestForm(owner) {}
  ~TNotingForm() override { enabled_at_end.push_back(IsWindowEnabled(Handle()) != 0); }
  static inline std::vector<bool> enabled_at_end;
};

// A handler that throws inside a modal showing of a program's run: the
// message is shown in the standard box, in the lines ShowMessage would
// give it; the run ends, with the forms that the modal showing disabled
// enabled again, and the application is deleted with all its forms.
TEST(Application, AHandlersExceptionIsShownAndTheRunEndsCleanly) {
  TApplication* const tests_application = Application;
  TNotingForm::enabled_at_end.clear();
  // "Błąd w obsłudze kliknięcia" and a run too wide for the box.
  const std::string message =
      "B\xb3\xb9"
      "d w obs\xb3udze klikni\xea"
      "cia: " +
      std::string(120, 'x');
  testkit::MessageBoxAnswerer answerer;
  TNotingForm *main = nullptr, *modal = nullptr;
  const int exit_code = RunApplication("Program testowy", [&](TApplication* application) {
    application->CreateForm(main);
    application->CreateForm(modal);
    modal->on_click = [&] { throw Exception(message); };
    main->Timer1->Enabled = true;
    main->on_tick = [&] {
      main->Timer1->Enabled = false;
      testkit::AwaitDoubleClickTime();
      PostMessageA(modal->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
      PostMessageA(modal->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
      modal->ShowModal();
      ADD_FAILURE() << "the showing went on after the exception";
    };
  });
  EXPECT_EQ(Application, nullptr);
  Application = tests_application;
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(answerer.texts(), std::vector<std::string>{MessageBoxLines(message + ".")});
  EXPECT_EQ(TNotingForm::enabled_at_end, (std::vector<bool>{true, true})) << "both forms deleted, enabled";
}

// A minimise from outside (the application's task-bar button) goes to the
// program's own minimise while one is bound, which finds the form whose
// modal showing runs innermost; unbound, the application minimises.
TEST(Application, AMinimiseFromOutsideGoesToTheProgramsOwnMinimise) {
  ShownForm outer, inner;
  std::vector<TForm*> modal_at_request;
  Application->OnMinimizeRequest = [&](TObject*) { modal_at_request.push_back(Application->ModalForm()); };
  auto minimise_from_outside = [] { SendMessageA(Application->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); };
  inner->on_tick = [&] {
    inner->Timer1->Enabled = false;
    minimise_from_outside();
    inner->Close();
  };
  outer->Timer1->Enabled = true;
  outer->on_tick = [&] {
    outer->Timer1->Enabled = false;
    inner->Timer1->Enabled = true;
    inner->ShowModal();
    minimise_from_outside();
    outer->Close();
  };
  outer->ShowModal();
  minimise_from_outside();
  EXPECT_EQ(modal_at_request, (std::vector<TForm*>{inner.form, outer.form, nullptr}));
  EXPECT_FALSE(Application->Minimized()) << "the program minimises in its own way, or not";

  Application->OnMinimizeRequest = nullptr;
  minimise_from_outside();
  EXPECT_TRUE(Application->Minimized());
  SendMessageA(Application->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(Application->Minimized());
}

// The system's minimise, restore and maximise sent to a form rather than to
// the application's window are the program's too: the minimise is the
// program's own while one is bound and otherwise minimises the application,
// form and all (no strip of the form's own is left); the restore sent to
// the hidden form brings it back as it was. While the program runs, a form
// whose border has no maximise box keeps the place and size it has.
TEST(Application, TheSystemsMinimiseRestoreAndMaximiseToAFormAreThePrograms) {
  ShownForm f;
  f->Show();
  testkit::PumpUntilIdle();
  const HWND w = f->Handle();
  RECT shown;
  GetWindowRect(w, &shown);
  auto command = [&](WPARAM c) { SendMessageA(w, WM_SYSCOMMAND, c, 0); };
  auto same_place = [&] {
    RECT now;
    GetWindowRect(w, &now);
    return EqualRect(&now, &shown) != 0;
  };
  for (WPARAM c : {SC_MAXIMIZE, SC_RESTORE}) {
    command(c);
    EXPECT_TRUE(same_place()) << "command " << std::hex << c;
    EXPECT_FALSE(IsZoomed(w));
    EXPECT_TRUE(IsWindowVisible(w));
  }

  int requests = 0;
  Application->OnMinimizeRequest = [&](TObject*) { ++requests; };
  command(SC_MINIMIZE);
  EXPECT_EQ(requests, 1) << "the program's own minimise";
  EXPECT_FALSE(IsIconic(w));
  Application->OnMinimizeRequest = nullptr;
  command(SC_MINIMIZE);
  EXPECT_TRUE(Application->Minimized());
  EXPECT_FALSE(IsWindowVisible(w)) << "the form goes with the application";
  EXPECT_FALSE(IsIconic(w)) << "and not into a strip of its own";
  command(SC_RESTORE);
  EXPECT_FALSE(Application->Minimized());
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_FALSE(IsIconic(w));
  EXPECT_TRUE(same_place());
}

// A test form that counts its deletions.
struct TCountedForm : TTestForm {
  explicit TCountedForm(TComponent* owner) : TTestForm(owner) {}
  ~TCountedForm() override { ++deleted; }
  static inline int deleted = 0;
};

// A program's run from its entry: its own application, titled, with the forms
// that the program makes, until its main form closes; at the end the
// application is gone with every form it owned, closed or not.
TEST(Application, ARunEndsWithTheApplicationAndAllItsFormsDeleted) {
  TApplication* const tests_application = Application;
  TCountedForm *main = nullptr, *other = nullptr;
  std::string title_while_running;
  const int exit_code = RunApplication("Program testowy", [&](TApplication* application) {
    application->CreateForm(main);
    application->CreateForm(other);
    main->Timer1->Enabled = true;
    main->on_tick = [&] {
      main->Timer1->Enabled = false;
      title_while_running = Application->Title();
      main->Close();
    };
  });
  EXPECT_EQ(Application, nullptr);
  Application = tests_application;
  // The run leaves its quit for the end of the process; the tests go on.
  MSG quit;
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(title_while_running, "Program testowy");
  EXPECT_EQ(TCountedForm::deleted, 2) << "the main form and the other one";
}

TEST(Timers, NewIntervalRestartsThePeriodButEnablingDoesNot) {
  ShownForm f;
  // A new interval restarts: no tick 400 ms after the first start. The
  // look counts only when it fell after that time and before the restarted
  // tick was due (a loaded machine may hold the test past either), else
  // the round is made again.
  // Starts the timer afresh with `interval`: the time it started.
  auto start = [&](int interval) {
    f->Timer1->Enabled = false;
    f->ticks = 0;
    f->Timer1->Interval = interval;
    f->Timer1->Enabled = true;
    return GetTickCount();
  };
  bool looked = false;
  for (int round = 0; round < 10 && !looked; ++round) {
    const DWORD started = start(400);
    testkit::RunFor(250);
    f->Timer1->Interval = 400;
    const DWORD restarted = GetTickCount();
    if (restarted - started >= 380) continue;
    testkit::RunFor(450 - (restarted - started));
    const int ticks = f->ticks;
    if (GetTickCount() - restarted >= 380) continue;
    looked = true;
    EXPECT_EQ(ticks, 0);
  }
  ASSERT_TRUE(looked) << "the machine never kept to the times of the check";
  EXPECT_TRUE(testkit::RunUntil([&] { return f->ticks >= 1; }, 5000)) << "the restarted period ticks";

  // Enabling the running timer again keeps its period: the first tick is
  // due a period after the start, where a restart would put it a period
  // after the second enabling, 700 ms later. The round counts only when the
  // second enabling fell before the first tick was due.
  DWORD first_tick = 0, enabled_again = 0;
  f->on_tick = [&] {
    if (f->ticks == 1) first_tick = GetTickCount();
  };
  looked = false;
  for (int round = 0; round < 10 && !looked; ++round) {
    const DWORD started = start(1000);
    testkit::RunFor(700);
    f->Timer1->Enabled = true;  // already running: the period goes on
    enabled_again = GetTickCount();
    if (enabled_again - started >= 950 || f->ticks > 0) continue;
    looked = true;
    ASSERT_TRUE(testkit::RunUntil([&] { return f->ticks >= 1; }, 5000)) << "the timer ticks";
    // Due 300 ms after the second enabling; a restart would make it 1000.
    EXPECT_LT(first_tick - enabled_again, 850u) << "the first tick came a period after the start";
  }
  ASSERT_TRUE(looked) << "the machine never kept to the times of the check";
}

// The system hands on a tick taken from the queue after its timer was
// deleted (as a handler deletes the screens that own timers): it is
// dropped, and does not reach a timer made since, wherever that one lies.
TEST(Timers, ATickTakenForATimerDeletedSinceIsDropped) {
  int ticks = 0, later_ticks = 0;
  auto* timer = new TTimer(nullptr);
  timer->OnTimer = [&](TObject*) { ++ticks; };
  timer->Interval = 10;  // starts it, now that it has its handler
  const HWND timers = FindWindowExA(HWND_MESSAGE, nullptr, "LumetraTimers", nullptr);
  ASSERT_NE(timers, nullptr);
  MSG tick{};
  const DWORD start = GetTickCount();
  while (!PeekMessageA(&tick, timers, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    ASSERT_LT(GetTickCount() - start, 15000u) << "the timer ticked";
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_TIMER);
  }
  delete timer;
  auto* later = new TTimer(nullptr);
  later->OnTimer = [&](TObject*) { ++later_ticks; };
  later->Interval = 600000;
  DispatchTaken(tick);
  EXPECT_EQ(ticks, 0) << "the deleted timer's handler did not run";
  EXPECT_EQ(later_ticks, 0) << "nor the new timer's";
  delete later;
}

struct BoxSeen {
  bool pressed = false;
  std::string text;
};

BOOL CALLBACK ReadAndPressOk(HWND hwnd, LPARAM lp) {
  auto* seen = reinterpret_cast<BoxSeen*>(lp);
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (std::string(cls) == "#32770") {
    seen->text = testkit::MessageBoxText(hwnd);
    PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    seen->pressed = true;
  }
  return TRUE;
}

TEST(Timers, TicksArriveWhileAMessageBoxWaitsAndItShowsItsText) {
  ShownForm f;
  BoxSeen seen;
  f->Timer1->Enabled = true;
  f->on_tick = [&] {
    if (f->ticks >= 3 && !seen.pressed)
      EnumThreadWindows(GetCurrentThreadId(), ReadAndPressOk, reinterpret_cast<LPARAM>(&seen));
  };
  testkit::MessageBoxAnswerer fallback(5000);  // never hang
  ShowMessage(content::kModeRefused);
  EXPECT_TRUE(seen.pressed) << "the timer ticked inside the box's own loop";
  EXPECT_EQ(fallback.answered(), 0);
  EXPECT_EQ(seen.text, content::kModeRefused) << "the Polish letters come back as they were given";
}

TEST(Messages, APathWiderThanTheScreenIsBrokenIntoLinesThatFitAndLosesNothing) {
  ShownForm f;
  const std::string path =
      "C:\\Program Files\\" + std::string(180, 'x') + "\\" + std::string(150, 'y') + "\\help.htm";
  const std::string text = std::string(content::kModeRefused) + "\n" + path;
  struct {
    bool seen = false;
    int ticks = 0;
    RECT box{};
    std::string text;
  } shown;
  f->Timer1->Enabled = true;
  f->on_tick = [&] {
    if (shown.seen) return;
    HWND box = testkit::FindMessageBox(GetCurrentProcessId());
    // A few ticks of the box's own loop after it appeared: it has painted.
    if (!box || ++shown.ticks < 3) return;
    shown.seen = true;
    GetWindowRect(box, &shown.box);
    shown.text = testkit::MessageBoxText(box);
    testkit::SavePng(testkit::Capture(GetDesktopWindow()), testkit::ExeDir() + "long_message.png");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  };
  testkit::MessageBoxAnswerer fallback(10000);  // never hang
  ShowMessage(text);
  ASSERT_TRUE(shown.seen);
  EXPECT_GE(shown.box.left, 0) << "the box's start is on the screen";
  EXPECT_LE(shown.box.right, GetSystemMetrics(SM_CXSCREEN)) << "and its end";
  auto without_breaks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
  };
  EXPECT_EQ(without_breaks(shown.text), without_breaks(text)) << "only line breaks are added";
  EXPECT_NE(shown.text.find("\\\n"), std::string::npos) << "a line ends after a folder's backslash";
}

// A JPEG of the given size: a horizontal red ramp.
std::vector<unsigned char> MakeJpeg(int w, int h) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[3 * x] = static_cast<unsigned char>(x * 255 / (w - 1));
    row[3 * x + 1] = 40;
    row[3 * x + 2] = 90;
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<unsigned char> bytes(out, out + size);
  jpeg_destroy_compress(&c);
  free(out);
  return bytes;
}

// Gives the form's background image a JPEG picture of the given size.
void SetJpegBackground(TTestForm& form, int w, int h) {
  const auto bytes = MakeJpeg(w, h);
  TMemoryStream s;
  s.Write(bytes.data(), bytes.size());
  s.Position = 0;
  auto jpeg = std::make_unique<TJPEGImage>();
  jpeg->LoadFromStream(s);
  form.Background->Picture.SetGraphic(std::move(jpeg));
  form.Background->PictureChanged();
}

TEST(Pictures, JpegDecodesToItsSizeAndColours) {
  const auto bytes = MakeJpeg(64, 48);
  TMemoryStream s;
  s.Write(bytes.data(), bytes.size());
  s.Position = 0;
  TJPEGImage jpeg;
  jpeg.LoadFromStream(s);
  EXPECT_EQ(jpeg.Width(), 64);
  EXPECT_EQ(jpeg.Height(), 48);
  const auto px = testkit::Capture(jpeg.Bitmap());
  EXPECT_TRUE(Near(px.at(0, 10), RGB(0, 40, 90), 12)) << std::hex << px.at(0, 10);
  EXPECT_TRUE(Near(px.at(63, 10), RGB(255, 40, 90), 12)) << std::hex << px.at(63, 10);
}

TEST(Pictures, DamagedJpegRaisesTheJpegException) {
  auto good = MakeJpeg(32, 32);
  auto garbled = good;
  for (size_t i = 2; i < 40; ++i) garbled[i] = 0x55;
  const std::vector<std::vector<unsigned char>> cases = {
      {},                                     // nothing at all
      std::vector<unsigned char>(100, 0x42),  // not a JPEG
      garbled,                                // header destroyed
      {good.begin(), good.begin() + 20},      // cut inside the header
  };
  for (const auto& bytes : cases) {
    TMemoryStream s;
    if (!bytes.empty()) s.Write(bytes.data(), bytes.size());
    s.Position = 0;
    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromStream(s), EJPEG) << bytes.size() << " bytes";
  }
}

// Double-buffered forms paint through one back buffer, kept between paints:
// each form shows its own pixels, whole or in part, and never what another
// left in the buffer.
TEST(Forms, DoubleBufferedFormsShowOnlyTheirOwnPixels) {
  ShownForm pictured, plain;
  SetJpegBackground(*pictured.form, 320, 240);
  pictured->DoubleBuffered = plain->DoubleBuffered = true;
  pictured->Show();
  ASSERT_TRUE(testkit::AwaitIdle(pictured->Handle()));
  const unsigned paints = pictured->PaintCount();
  pictured->Refresh();
  EXPECT_GT(pictured->PaintCount(), paints) << "a refresh paints";
  EXPECT_TRUE(Shows(pictured->Handle(), {5, 200}, RGB(4, 40, 90), 16));

  plain->Show();  // over the pictured one, no picture of its own
  ASSERT_TRUE(testkit::AwaitIdle(plain->Handle()));
  plain->Refresh();
  EXPECT_TRUE(Shows(plain->Handle(), {5, 200}, RGB(200, 220, 240))) << "the form's own colour";

  // A part of the pictured form painted again shows its picture there.
  plain->Hide();
  pictured->Canvas()->Brush.Color = clRed;
  pictured->Canvas()->FillRect(Rect(0, 190, 20, 210));
  RECT part{0, 190, 20, 210};
  InvalidateRect(pictured->Handle(), &part, FALSE);
  UpdateWindow(pictured->Handle());
  EXPECT_TRUE(Shows(pictured->Handle(), {5, 200}, RGB(4, 40, 90), 16));
}

TEST(Resources, TheCountOfGdiObjectsSeesEachOneMadeAndDeleted) {
  const int before = testkit::GdiObjectCount();
  std::vector<GdiObject<HBRUSH>> brushes;
  for (int i = 0; i < 10; ++i) brushes.emplace_back(CreateSolidBrush(RGB(i, 0, 0)));
  EXPECT_EQ(testkit::GdiObjectCount(), before + 10) << "a leak of ten brushes is seen";
  brushes.clear();
  EXPECT_EQ(testkit::GdiObjectCount(), before);
}

TEST(Resources, GdiObjectsStayFlatOverManyRepaintsAndHovers) {
  ShownForm f;
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  const HWND w = f->Handle();
  for (int i = 0; i < 20; ++i) f->Refresh();
  const int before = testkit::GdiObjectCount();
  for (int i = 0; i < 1000; ++i) {
    f->Refresh();
    f->Canvas()->Rectangle(10, 10, 50, 50);
    f->Canvas()->FillRect(Rect(0, 0, 5, 5));
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(30 + i % 100, 30));
  }
  const int after = testkit::GdiObjectCount();
  EXPECT_LE(after, before + 2) << before << " -> " << after;
}

TEST(Screenshot, FormWithAJpegBackgroundAHotSpotAndARadioButton) {
  ShownForm f;
  SetJpegBackground(*f.form, 320, 240);
  f->Show();
  ASSERT_TRUE(testkit::AwaitIdle(f->Handle()));
  ASSERT_TRUE(testkit::MoveMouse(f->Handle(), 40, 40));
  EXPECT_TRUE(PointerIs(IDC_HAND)) << "hand over the hot spot";
  f->Canvas()->Brush.Color = clWhite;
  f->Canvas()->Pen.Color = clBlack;
  f->Canvas()->Rectangle(f->Lower->BoundsRect());  // show where the hot spot lies
  const auto px = testkit::Capture(f->Handle());
  EXPECT_TRUE(Near(px.at(5, 200), RGB(4, 40, 90), 16)) << std::hex << px.at(5, 200);
  testkit::SavePng(px, testkit::ExeDir() + "framework_form.png");
}

// ------------------------------------------------ the test kit's handshake

// Whether stamp a was sent no earlier than stamp b, for numbers that wrap
// around: the later of two numbers less than half the range apart.
TEST(InputReceipt, AStampIsAtOrAfterTheOnesBeforeItAcrossTheWrapAround) {
  constexpr unsigned top = input_receipt::kNumberMask, half = (top + 1) / 2;
  const struct {
    unsigned a, b;
    bool at_or_after;
  } cases[] = {
      {5, 5, true},        {6, 5, true},       {5, 6, false},           {1, top, true},
      {top, 1, false},     {3, top - 2, true}, {5 + half - 1, 5, true}, {5 + half, 5, false},
      {top - 2, 3, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(input_receipt::AtOrAfter(c.a, c.b), c.at_or_after) << c.a << " after " << c.b;
  EXPECT_EQ(input_receipt::Stamp(top + 6), input_receipt::Stamp(5)) << "a number beyond the top wraps";
  EXPECT_EQ(input_receipt::Stamp(5) & input_receipt::kMarkMask, input_receipt::kMark);
}

// The program of the handshake's tests (handshake_program.cpp), started as
// a process of its own, its window found: what it has done stands in its
// window's caption.
class Handshake : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = std::make_unique<testkit::Program>(Exe());
    ASSERT_TRUE(testkit::Eventually([&] { return (w_ = program_->FindWindow("LumetraForm", "handshake")); },
                                    "the window of the handshake's program"));
    ASSERT_TRUE(testkit::AwaitIdle(w_));
  }
  void TearDown() override { program_.reset(); }
  static std::string Exe() { return testkit::ExeDir() + "handshake_program.exe"; }
  static POINT At(const char* control) {
    static const testkit::Layouts layouts(Exe());
    return layouts.Centre("THandshakeForm", control);
  }
  // What the program has noted so far, each note ended by ';'.
  std::string Notes() const {
    char text[4096] = {};
    GetWindowTextA(w_, text, sizeof text);
    return text;
  }
  // The number (a time, or a length in ms) of the last note "`what` <number>",
  // if there is one.
  static std::optional<DWORD> NoteNumber(const std::string& notes, const std::string& what) {
    const size_t at = notes.rfind(what + " ");
    if (at == std::string::npos) return std::nullopt;
    return static_cast<DWORD>(std::stoul(notes.substr(at + what.size() + 1)));
  }
  // Whether the system's millisecond count `a` is no earlier than `b`.
  static bool NoEarlier(DWORD a, DWORD b) { return static_cast<LONG>(a - b) >= 0; }
  static int Count(const std::string& notes, const std::string& note) {
    int n = 0;
    for (size_t at = notes.find(note); at != std::string::npos; at = notes.find(note, at + 1)) ++n;
    return n;
  }
  std::unique_ptr<testkit::Program> program_;
  HWND w_ = nullptr;
};

// A click returns once the program has handled it: its handler has
// returned, however long it took, or has come to wait for the user in a
// modal form that it showed. Each is looked at once, right after the click.
TEST_F(Handshake, AClickReturnsOnceItsHandlerHasReturnedOrWaitsInAModalForm) {
  ASSERT_TRUE(testkit::Click(w_, At("Pause")));
  const std::string notes = Notes();
  EXPECT_NE(notes.find("paused"), std::string::npos) << "the pausing handler has returned: " << notes;

  ASSERT_TRUE(testkit::Click(w_, At("Modal")));
  const HWND modal = program_->FindWindow("LumetraForm", kHandshakeModalCaption);
  ASSERT_NE(modal, nullptr) << "the modal form is up: " << Notes();
  EXPECT_EQ(Notes().find("modal closed"), std::string::npos) << "and waits";
  PostMessageA(modal, WM_CLOSE, 0, 0);
  EXPECT_TRUE(testkit::Eventually([&] { return Notes().find("modal closed") != std::string::npos; },
                                  "the handler goes on once the modal form closes", [&] { return Notes(); }));
}

// A click that arrives while the program pauses (the library's pause) is
// handled once the whole pause is over: it neither cuts the pause short nor
// is lost. The click is sent without waiting, as soon as the pause is seen
// to have begun; a round in which the machine was too slow to send it
// before the pause ended is taken again.
TEST_F(Handshake, AClickDuringAPauseIsHandledAfterTheWholePause) {
  bool during = false;
  for (int round = 1; round <= 5 && !during; ++round) {
    testkit::AwaitDoubleClickTime();
    testkit::SendClick(w_, At("Pause"));
    ASSERT_TRUE(testkit::Eventually([&] { return Count(Notes(), "pause from") == round; }, "the pause begins",
                                    [&] { return Notes(); }));
    const DWORD sent = GetTickCount();
    testkit::SendClick(w_, At("Note"));
    ASSERT_TRUE(testkit::AwaitIdle(w_));
    const std::string notes = Notes();
    const auto to = NoteNumber(notes, "pause to"), paused = NoteNumber(notes, "paused");
    ASSERT_TRUE(to && paused) << notes;
    if (NoEarlier(sent, *to)) continue;  // sent after the pause
    during = true;
    EXPECT_GE(*paused, kHandshakePauseMs) << "the pause lasts its time: " << notes;
    const size_t noted = notes.find("note at");
    ASSERT_NE(noted, std::string::npos) << "the click is handled: " << notes;
    EXPECT_GT(noted, notes.rfind("paused")) << "after the pause: " << notes;
  }
  EXPECT_TRUE(during) << "the machine never sent a click within a pause";
}

// A move reaches the form at its point, also where the pointer stands
// already (the system drops a move to there), and the pointer stays there:
// the system's own reports of the pointer's moves, which come late, do not
// take it elsewhere.
TEST_F(Handshake, AMoveReachesTheFormAtItsPointAlsoWhereThePointerStands) {
  auto last_move = [](const std::string& notes) {
    const size_t at = notes.rfind("move ");
    return at == std::string::npos ? std::string() : notes.substr(at, notes.find(';', at) - at);
  };
  for (const POINT p : {POINT{250, 150}, POINT{300, 200}, POINT{300, 200}}) {
    const std::string there = "move " + std::to_string(p.x) + "," + std::to_string(p.y);
    const int before = Count(Notes(), there);
    ASSERT_TRUE(testkit::MoveMouse(w_, p));
    EXPECT_GT(Count(Notes(), there), before) << "OnMouseMove ran there: " << Notes();
    EXPECT_TRUE(testkit::Steadily(
        w_, [&] { return last_move(Notes()) == there; }, "the last move is " + there,
        [&] { return Notes(); }));
  }
}

// Input that would reach another program's window (or a key while another
// program has the keyboard) fails the test at once, with a message that
// says where it would go, and is not sent.
TEST_F(Handshake, InputThatTheProgramWouldNotReceiveFailsAtOnceSayingWhere) {
  // A window of this process over the program's.
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HandshakeCover";
  RegisterClassA(&wc);
  RECT r;
  GetWindowRect(w_, &r);
  const HWND cover =
      CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "cover", WS_POPUP | WS_VISIBLE, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(cover, nullptr);
  SetForegroundWindow(cover);
  ASSERT_TRUE(testkit::AwaitIdle(cover));
  ASSERT_TRUE(
      testkit::Eventually([&] { return GetForegroundWindow() == cover; }, "the cover has the keyboard"));
  const struct {
    const char* what;
    std::function<bool()> send;
  } cases[] = {
      {"a click", [&] { return testkit::Click(w_, At("Note")); }},
      {"a move", [&] { return testkit::MoveMouse(w_, At("Note")); }},
      {"a drag", [&] { return testkit::Drag(w_, At("Note"), At("Pause")); }},
      {"a key", [&] { return testkit::PressKey(w_, VK_SPACE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool sent = true;
    EXPECT_NONFATAL_FAILURE(sent = c.send(), "would reach window \"cover\"");
    EXPECT_FALSE(sent);
  }
  DestroyWindow(cover);
  EXPECT_TRUE(testkit::Steadily(
      w_,
      [&] { return Notes().find("note") == std::string::npos && Notes().find("pause") == std::string::npos; },
      "no click reached the program", [&] { return Notes(); }));
}

}  // namespace
