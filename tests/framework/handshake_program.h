// What the handshake's program (handshake_program.cpp) and its tests agree
// on.
#pragma once

#include <windows.h>

// How long a click on the program's Pause hot spot pauses it.
constexpr DWORD kHandshakePauseMs = 800;
// The caption of the modal form that a click on Modal shows.
constexpr char kHandshakeModalCaption[] = "modal form";
