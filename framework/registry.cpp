/*
 * Opens one registry key at a time under a selectable root key and reads its values as strings or
 * data kinds. The object owns the open handle in key_: the destructor, SetRootKey and a successful
 * OpenKey each close it first. Queries against no open key give an empty or rdUnknown answer
 * rather than calling the system.
 */
#include "framework/registry.h"

#include <cstring>
#include <vector>

TRegistry::~TRegistry() {
  CloseKey();
}

void TRegistry::SetRootKey(HKEY k) {
  CloseKey();
  root_ = k;
}

void TRegistry::CloseKey() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

bool TRegistry::OpenKey(const std::string& key, bool create) {
  // A leading backslash, an empty path, or no open key makes the path start from the root; for
  // example "Sub" with a key open opens below that key.
  const bool relative = key_ && !key.empty() && key[0] != '\\';
  const HKEY base = relative ? key_ : root_;
  const std::string path = !key.empty() && key[0] == '\\' ? key.substr(1) : key;
  HKEY opened = nullptr;
  LONG rc;
  if (create)
    rc = RegCreateKeyExA(base, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | View, nullptr,
                         &opened, nullptr);
  else
    rc = RegOpenKeyExA(base, path.c_str(), 0, KEY_READ | View, &opened);
  if (rc != ERROR_SUCCESS) return false;
  // The current key is closed only after the new one opened, so a failed OpenKey leaves it open.
  CloseKey();
  key_ = opened;
  return true;
}

bool TRegistry::ValueExists(const std::string& name) const {
  return key_ && RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  DWORD type = REG_NONE;
  if (!key_ || RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return rdUnknown;
  switch (type) {
    case REG_SZ:
      return rdString;
    case REG_EXPAND_SZ:
      return rdExpandString;
    case REG_DWORD:
      return rdInteger;
    case REG_BINARY:
      return rdBinary;
    default:
      return rdUnknown;
  }
}

std::string TRegistry::ReadString(const std::string& name) {
  if (!key_) return {};
  DWORD type = 0, size = 0;
  // The first query fetches only the type and byte size, to size the buffer.
  LONG rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size);
  if (rc == ERROR_FILE_NOT_FOUND) return {};
  if (rc != ERROR_SUCCESS) throw ERegistryException("Cannot read the value '" + name + "'");
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException("Invalid data type for '" + name + "'");
  // The extra zeroed byte keeps the buffer terminated even when the stored data lacks its NUL.
  std::vector<char> data(size + 1, '\0');
  rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  if (rc != ERROR_SUCCESS) throw ERegistryException("Cannot read the value '" + name + "'");
  // A stored string need not end with its NUL.
  return std::string(data.data(), strnlen(data.data(), size));
}
