// Stands in for the system's handlers of web and mail addresses while a test
// runs: the protocols' open commands under HKEY_CLASSES_ROOT start the
// address recorder (url_recorder.exe), and the earlier commands come back
// when the stand-in ends.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/testkit/testkit.h"

class ProtocolStandIn {
 public:
  // `command`: the open command to register; empty for the recorder.
  explicit ProtocolStandIn(std::vector<std::string> protocols, std::string command = {})
      : protocols_(std::move(protocols)) {
    char tmp[MAX_PATH], file[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    GetTempFileNameA(tmp, "url", 0, file);
    record_ = file;
    if (command.empty()) command = "\"" + testkit::ExeDir() + RECORDER_EXE + "\" \"" + record_ + "\" \"%1\"";
    for (const auto& p : protocols_) {
      Saved s;
      const std::string key = p + "\\shell\\open\\command";
      HKEY k = nullptr;
      if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &k) == ERROR_SUCCESS) {
        char value[1024] = {};
        DWORD size = sizeof value, type = 0;
        if (RegQueryValueExA(k, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
            ERROR_SUCCESS) {
          s.had_value = true;
          s.value = value;
        }
        RegCloseKey(k);
      }
      saved_.push_back(s);
      if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) ==
          ERROR_SUCCESS) {
        RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1));
        RegCloseKey(k);
      }
    }
  }
  ~ProtocolStandIn() {
    for (size_t i = 0; i < protocols_.size(); ++i) {
      const std::string key = protocols_[i] + "\\shell\\open\\command";
      HKEY k = nullptr;
      if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_WRITE, &k) != ERROR_SUCCESS) continue;
      if (saved_[i].had_value)
        RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved_[i].value.c_str()),
                       static_cast<DWORD>(saved_[i].value.size() + 1));
      else
        RegDeleteValueA(k, nullptr);
      RegCloseKey(k);
    }
    DeleteFileA(record_.c_str());
  }
  ProtocolStandIn(const ProtocolStandIn&) = delete;
  ProtocolStandIn& operator=(const ProtocolStandIn&) = delete;

  // The addresses received so far, one a line.
  std::string Received() const {
    std::ifstream in(record_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  struct Saved {
    bool had_value = false;
    std::string value;
  };
  std::vector<std::string> protocols_;
  std::vector<Saved> saved_;
  std::string record_;
};
