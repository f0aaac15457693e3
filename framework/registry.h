// Reading the system registry.
#pragma once

#include "framework/classes.h"

#include <string>

// The registry's error: a value of the wrong type, a failed open of the
// root.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// The kind of a value's data; rdUnknown also for a missing value.
enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// One open key under a root key. The programs only read the registry, so a
// key is opened with read access alone, also when OpenKey creates it.
class TRegistry : public TObject {
 public:
  TRegistry() = default;
  ~TRegistry() override;
  // Setting the root closes the open key.
  Property<HKEY> RootKey{[this] { return root_; }, [this](HKEY k) { SetRootKey(k); }};
  HKEY CurrentKey() const { return key_; }
  // The view of the registry that keys are opened in: 0 for the program's
  // own, KEY_WOW64_32KEY for the one 32-bit programs (and installers) see,
  // KEY_WOW64_64KEY for the 64-bit one.
  REGSAM View = 0;
  // Opens a key below the root ("\Software\..." or "Software\..."), or
  // below the open key when one is open and the path has no leading
  // backslash; with `create` a missing key is created. False when it
  // cannot be opened.
  bool OpenKey(const std::string& key, bool create);
  void CloseKey();
  // The text of a string value of the open key; "" when the value is
  // missing. A value of another type raises ERegistryException.
  std::string ReadString(const std::string& name);
  bool ValueExists(const std::string& name) const;
  // The kind of the value's data, so that a reader can pass over a value
  // it cannot use instead of meeting ReadString's error.
  TRegDataType GetDataType(const std::string& name) const;

 private:
  void SetRootKey(HKEY k);
  HKEY root_ = HKEY_CURRENT_USER;
  HKEY key_ = nullptr;
};
