/*
 * Thin wrappers over Windows calls: directory searches, full file names, TDateTime values and
 * their text, and opening a target with the shell. A search runs FindFirst, then FindNext, then
 * FindClose or the record's destructor. The TSearchRec owns the search handle, and the helpers
 * above both fill its fields and skip unfitting entries.
 */
#include "framework/sysutils.h"

#include <shellapi.h>

#include <cmath>

namespace {

// Takes a found entry into the record when its attributes fit.
bool Matches(const WIN32_FIND_DATAA& fd, const TSearchRec& rec) {
  // An entry fits only when it has none of the ExcludeAttr bits set.
  return (static_cast<int>(fd.dwFileAttributes) & rec.ExcludeAttr) == 0;
}

void Take(const WIN32_FIND_DATAA& fd, TSearchRec& rec) {
  // Joins the two 32-bit halves, so high 1 and low 5 give 4294967301 bytes.
  rec.Size = static_cast<int64_t>((static_cast<uint64_t>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow);
  rec.Attr = static_cast<int>(fd.dwFileAttributes);
  rec.Name = fd.cFileName;
  rec.Time = fd.ftLastWriteTime;
}

// Moves on to the next fitting entry; 0 when there is one.
int Seek(TSearchRec& rec, WIN32_FIND_DATAA& fd) {
  // fd holds the current entry on entry. Unfitting entries are skipped, and when FindNextFileA
  // runs out its error code is returned with rec's fields untouched.
  while (!Matches(fd, rec))
    if (!FindNextFileA(rec.FindHandle, &fd)) return static_cast<int>(GetLastError());
  Take(fd, rec);
  return 0;
}

}  // namespace

TSearchRec::~TSearchRec() {
  // The free FindClose does nothing once the handle is already invalid, so an explicit close
  // followed by destruction closes only once.
  FindClose(*this);
}

bool FileExists(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExpandFileName(const std::string& name) {
  const DWORD size = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
  // Both calls count the terminator: the sizing call does, and the second returns the length
  // without it. Any failure, or a length that no longer fits, returns the name unchanged.
  if (size == 0) return name;
  std::string full(size, '\0');
  const DWORD length = GetFullPathNameA(name.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return name;
  full.resize(length);
  return full;
}

int FindFirst(const std::string& path, int attr, TSearchRec& rec) {
  // A reused record gives up its earlier search before the handle is overwritten.
  FindClose(rec);
  // For attr = faDirectory, ~0x10 & 0x1E = 0x0E: directories are admitted, while hidden, system
  // and volume entries are excluded. Read-only and archive entries are never excluded.
  rec.ExcludeAttr = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  WIN32_FIND_DATAA fd;
  rec.FindHandle = FindFirstFileA(path.c_str(), &fd);
  if (rec.FindHandle == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  const int rc = Seek(rec, fd);
  // With no fitting entry, the handle is closed, so a later FindNext returns ERROR_INVALID_HANDLE.
  if (rc != 0) FindClose(rec);
  return rc;
}

int FindNext(TSearchRec& rec) {
  WIN32_FIND_DATAA fd;
  if (rec.FindHandle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  if (!FindNextFileA(rec.FindHandle, &fd)) return static_cast<int>(GetLastError());
  return Seek(rec, fd);
}

void FindClose(TSearchRec& rec) {
  if (rec.FindHandle != INVALID_HANDLE_VALUE) ::FindClose(rec.FindHandle);
  rec.FindHandle = INVALID_HANDLE_VALUE;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  // The 1000.0 makes the sum a double; EncodeTime(12, 0, 0, 0) = 43200000 / 86400000 = 0.5.
  return (((hour * 60 + min) * 60 + sec) * 1000.0 + msec) / 86400000.0;
}

TDateTime Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  FILETIME ft;
  SystemTimeToFileTime(&st, &ft);
  // FILETIME counts 100 ns from 1601; day 0 of TDateTime is 109205 days later.
  const uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  const uint64_t ms = ticks / 10000;
  // Integer division keeps the whole days exact, and only the remainder becomes the fraction.
  return static_cast<double>(ms / 86400000) - 109205.0 + static_cast<double>(ms % 86400000) / 86400000.0;
}

std::string TimeToStr(TDateTime t) {
  // The time of day to the millisecond, rounded so that 13:05:09 stored as
  // 13:05:08.9999... still reads 13:05:09.
  double day = std::fabs(t - std::trunc(t));
  // The modulo turns a time that rounds up to a full day into 00:00:00.
  auto ms = static_cast<long long>(std::llround(day * 86400000.0)) % 86400000;
  SYSTEMTIME st{};
  // Only the time is formatted, so any valid date serves.
  st.wYear = 2000;
  st.wMonth = 1;
  st.wDay = 1;
  st.wHour = static_cast<WORD>(ms / 3600000);
  st.wMinute = static_cast<WORD>(ms / 60000 % 60);
  st.wSecond = static_cast<WORD>(ms / 1000 % 60);
  st.wMilliseconds = static_cast<WORD>(ms % 1000);
  char buf[64];
  const int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, buf, sizeof buf);
  // n counts the terminating null, which is dropped.
  return n > 0 ? std::string(buf, n - 1) : std::string();
}

std::string CurrentTimeText() {
  char buf[64];
  // A null time asks for the current local time.
  const int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, buf, sizeof buf);
  return n > 0 ? std::string(buf, n - 1) : std::string();
}

bool ShellOpen(HWND owner, const std::string& target, int show) {
  // The shell's result is above 32 when it started a program for the target.
  return reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", target.c_str(), nullptr, nullptr, show)) > 32;
}
