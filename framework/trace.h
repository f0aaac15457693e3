// Marks of moments for the start-up benchmark.
#pragma once

// With LUMETRA_TRACE naming a file (the benchmark sets it), appends a line
// "<ms> <what>" to it, ms on the system's performance counter: the moments
// of start-up that the benchmark times from inside. Nothing otherwise.
void TraceMark(const char* what);
