// handshake_program.exe: a program of the class library that the tests of
// the test kit's handshake drive (framework_test.cpp). A click on Pause
// pauses it with the library's pause, one on Modal shows a modal form that
// waits for the user, one on Note only notes itself, and every move over
// the background notes its point. The notes, with the system's millisecond
// count where a time matters, are added to the caption of its window, where
// a test reads what the program has done so far.
#include <windows.h>

#include <string>

#include "framework/forms.h"
#include "tests/framework/handshake_program.h"

namespace {

class THandshakeForm : public TForm {
 public:
  explicit THandshakeForm(TComponent* owner) : TForm(owner, "THandshakeForm") {
    Publish("BackgroundMouseMove", &THandshakeForm::BackgroundMouseMove);
    Publish("PauseClick", &THandshakeForm::PauseClick);
    Publish("ModalClick", &THandshakeForm::ModalClick);
    Publish("NoteClick", &THandshakeForm::NoteClick);
    Load();
  }
  void BackgroundMouseMove(TObject*, TShiftState, int x, int y) {
    Note("move " + std::to_string(x) + "," + std::to_string(y));
  }
  // The pause's length is measured with the clock that the pause keeps to.
  void PauseClick(TObject*) {
    Note("pause from " + Now());
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    SleepShowing(kHandshakePauseMs);
    QueryPerformanceCounter(&end);
    Note("pause to " + Now());
    Note("paused " + std::to_string((end.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart));
  }
  void ModalClick(TObject*) {
    Note("modal");
    auto* modal = new THandshakeForm(Application);
    SetWindowTextA(modal->Handle(), kHandshakeModalCaption);
    modal->ShowModal();
    delete modal;
    Note("modal closed");
  }
  void NoteClick(TObject*) { Note("note at " + Now()); }

 private:
  static std::string Now() { return std::to_string(GetTickCount()); }
  void Note(const std::string& what) {
    notes_ += what + ";";
    SetWindowTextA(Handle(), notes_.c_str());
  }
  std::string notes_;
};

THandshakeForm* Form = nullptr;

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return RunApplication("Handshake", Form);
}
