// Receipts for input: how far a program's thread has got with the input
// sent to it, readable from another process.
//
// A sender that wants to know (the test kit) stamps each input event with a
// number in its extra information (SendInput's dwExtraInfo), or posts a
// WM_NULL that carries one. Every message loop of ours notes the stamp of
// each such message it takes and, whenever it next finds nothing waiting (no
// input, posted message, paint or timer tick), notes that everything taken
// so far has been handled: the handler of the input has returned, or has
// itself come to wait for the user (a modal screen that it showed).
//
// The two numbers live in a small section of shared memory named after the
// process; noting them is a store to memory, cheap enough for every message
// of a shipped program.
#pragma once

#include <windows.h>

#include <optional>

namespace input_receipt {

// Stamps carry this mark in their high byte, so that extra information
// that other software gives its input is not taken for a stamp; the number
// is in the low 24 bits and counts up from 1 for each sender.
constexpr ULONG_PTR kMark = 0x4C000000;
constexpr ULONG_PTR kMarkMask = 0xFF000000;
constexpr ULONG_PTR kNumberMask = 0x00FFFFFF;
// The wParam of a posted WM_NULL whose lParam is a stamp.
constexpr WPARAM kPostedStamp = 0x4C554D;

constexpr ULONG_PTR Stamp(unsigned number) {
  return kMark | (number & kNumberMask);
}
// Whether stamp `a` was sent no earlier than `b` (numbers wrap around).
constexpr bool AtOrAfter(unsigned a, unsigned b) {
  return ((a - b) & kNumberMask) < (kNumberMask + 1) / 2;
}

// What a thread has noted: the numbers of the last stamp taken and of the
// last one taken when the thread found its queue empty (0: none yet).
struct Receipt {
  unsigned taken = 0;
  unsigned handled = 0;
};

// Called by every loop of ours for each message it takes, before
// dispatching it, while GetMessageExtraInfo still describes it.
void Took(const MSG& msg);
// Called by every loop of ours when it finds no message waiting.
void Idle();

// The receipt of a process, or nothing while it has noted none.
std::optional<Receipt> Read(DWORD process_id);

}  // namespace input_receipt
