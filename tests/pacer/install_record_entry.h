// The installation record's InstallPath, written by a test into one view of
// the registry and removed at the end of its scope.
#pragma once

#include <windows.h>

#include <string>

inline constexpr char kRecordKey[] = "Software\\Norvexa\\coach";

class Record {
 public:
  // A text of `type` (REG_SZ, REG_EXPAND_SZ), or for REG_DWORD a number
  // where a folder should be.
  Record(REGSAM view, DWORD type, const std::string& text) : view_(view) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRecordKey, 0, nullptr, 0, KEY_WRITE | view, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return;
    const DWORD number = 7;
    if (type == REG_DWORD)
      RegSetValueExA(key, "InstallPath", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    else
      RegSetValueExA(key, "InstallPath", 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
  }
  ~Record() { RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kRecordKey, view_, 0); }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

 private:
  REGSAM view_;
};
