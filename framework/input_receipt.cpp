#include "framework/input_receipt.h"

#include <string>

namespace input_receipt {

namespace {

struct Shared {
  volatile LONG taken;
  volatile LONG handled;
};

std::string SectionName(DWORD process_id) {
  return "Local\\LumetraInputReceipt." + std::to_string(process_id);
}

// This process's receipt, made at first use; null where the system refused
// the section (then nothing is noted, and the program works as before).
Shared* Own() {
  static Shared* shared = [] {
    HANDLE section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Shared),
                                        SectionName(GetCurrentProcessId()).c_str());
    if (!section) return static_cast<Shared*>(nullptr);
    auto* s = static_cast<Shared*>(MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, sizeof(Shared)));
    // A section left by an ended process of the same id starts afresh.
    if (s) InterlockedExchange(&s->taken, 0), InterlockedExchange(&s->handled, 0);
    return s;  // the section lives as long as the process
  }();
  return shared;
}

bool IsInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

}  // namespace

void Took(const MSG& msg) {
  ULONG_PTR stamp = 0;
  if (IsInput(msg.message))
    stamp = static_cast<ULONG_PTR>(GetMessageExtraInfo());
  else if (msg.message == WM_NULL && msg.wParam == kPostedStamp)
    stamp = static_cast<ULONG_PTR>(msg.lParam);
  if ((stamp & kMarkMask) != kMark) return;
  // A sender's stamps count up, but a thread takes posted messages before
  // input: the later of the two is kept.
  const auto number = static_cast<unsigned>(stamp & kNumberMask);
  Shared* s = Own();
  if (s && AtOrAfter(number, static_cast<unsigned>(s->taken)))
    InterlockedExchange(&s->taken, static_cast<LONG>(number));
}

void Idle() {
  Shared* s = Own();
  if (s && s->handled != s->taken) InterlockedExchange(&s->handled, s->taken);
}

std::optional<Receipt> Read(DWORD process_id) {
  HANDLE section = OpenFileMappingA(FILE_MAP_READ, FALSE, SectionName(process_id).c_str());
  if (!section) return std::nullopt;
  std::optional<Receipt> out;
  if (const auto* s =
          static_cast<const Shared*>(MapViewOfFile(section, FILE_MAP_READ, 0, 0, sizeof(Shared)))) {
    out = Receipt{static_cast<unsigned>(s->taken), static_cast<unsigned>(s->handled)};
    UnmapViewOfFile(s);
  }
  CloseHandle(section);
  return out;
}

}  // namespace input_receipt
