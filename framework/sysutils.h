// Files, time and system libraries: directory entries, the current time as
// text, and functions of libraries loaded at run time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// File attributes for FindFirst.
constexpr int faReadOnly = 0x01, faHidden = 0x02, faSysFile = 0x04, faVolumeID = 0x08, faDirectory = 0x10,
              faArchive = 0x20, faAnyFile = 0x3F;

// One directory entry found by FindFirst / FindNext. It holds the search's
// handle until FindClose (or its end).
struct TSearchRec {
  TSearchRec() = default;
  ~TSearchRec();
  TSearchRec(const TSearchRec&) = delete;
  TSearchRec& operator=(const TSearchRec&) = delete;
  int64_t Size = 0;  // bytes
  int Attr = 0;
  std::string Name;
  FILETIME Time{};  // last write, UTC
  HANDLE FindHandle = INVALID_HANDLE_VALUE;
  int ExcludeAttr = 0;
};

// The first entry matching `path` (wildcards allowed) whose attributes fit
// `attr`: hidden, system and directory entries only when asked for. 0 when
// found, else the system's error code; on an error the entry's fields stay
// as they were.
int FindFirst(const std::string& path, int attr, TSearchRec& rec);
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);

// Whether `name` is a file that is there (a folder of that name is none).
bool FileExists(const std::string& name);
// The full path of a file name taken relative to the current folder.
std::string ExpandFileName(const std::string& name);

// A point in time: days since 30 December 1899, the time of day as the
// fraction.
using TDateTime = double;
TDateTime Now();
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// The time of day in the system's long time format (for example 13:05:09).
std::string TimeToStr(TDateTime t);
// The current local time in the same format.
std::string CurrentTimeText();

// Opens a file or an address with the program the system has for it;
// whether one started.
bool ShellOpen(HWND owner, const std::string& target, int show = SW_SHOWMAXIMIZED);

// A function of a system library, found at run time (callers keep it in a
// static, so the library is loaded at the first use and stays loaded): null
// when the library or the function is missing or disabled, which the caller
// can report to the user, where a static import would end the process
// before it starts.
template <class F>
F LibraryFunction(const char* library, const char* name) {
  HMODULE module = LoadLibraryA(library);
  return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
