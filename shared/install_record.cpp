#include "shared/install_record.h"

#include <windows.h>

#include "framework/forms.h"
#include "launcher_texts.h"
#include "framework/registry.h"
#include "framework/sysutils.h"

namespace {

// The text with the environment's variables (%ProgramFiles%, ...) put in.
std::string ExpandVariables(const std::string& text) {
  const DWORD size = ExpandEnvironmentStringsA(text.c_str(), nullptr, 0);
  if (size == 0) return text;
  std::string out(size, '\0');
  const DWORD written = ExpandEnvironmentStringsA(text.c_str(), out.data(), size);
  if (written == 0 || written > size) return text;
  out.resize(written - 1);
  return out;
}

// The folder that `InstallPath` of the key open in `registry` names, or ""
// when the value is missing or of no use as a folder's name.
std::string InstallFolder(TRegistry& registry) {
  try {
    switch (registry.GetDataType("InstallPath")) {
      case rdString:
        return registry.ReadString("InstallPath");
      case rdExpandString:
        return ExpandVariables(registry.ReadString("InstallPath"));
      default:
        return {};
    }
  } catch (const ERegistryException&) {
    return {};  // changed or removed between the two reads
  }
}

}  // namespace

std::optional<std::string> ReadInstallPath() {
  // A 32-bit program (the course and its installer) sees the 32-bit view
  // first; the 64-bit one is the fallback for a record written there.
  for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    TRegistry registry;
    registry.View = view;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (!registry.OpenKey(InstallKey, false)) continue;
    std::string path = InstallFolder(registry);
    if (!path.empty()) return path;
  }
  return std::nullopt;
}

std::optional<std::string> InstalledFilePath(const std::string& install_path, const char* name) {
  const std::string path = install_path + name;
  if (path.size() >= MAX_PATH) return std::nullopt;
  for (size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = path[i];
    // A drive's colon stands second; "\\?\" prefixes are no folder names.
    if (c < 32 || c == '<' || c == '>' || c == '"' || c == '|' || c == '?' || c == '*' ||
        (c == ':' && i != 1))
      return std::nullopt;
  }
  return path;
}

bool OpenInstalledHelp(HWND owner, const std::string& install_path) {
  const auto help = InstalledFilePath(install_path, "\\help.htm");
  if (!help) {
    ShowMessage(std::string(content::kPathRefused) + install_path + "\\help.htm");
    return false;
  }
  // Without the file the shell would open nothing and say nothing.
  if (!FileExists(*help)) {
    ShowMessage(std::string(content::kInstalledHelpMissing) + *help);
    return false;
  }
  if (ShellOpen(owner, *help)) return true;
  ShowMessage(std::string(content::kHelpNotOpened) + *help);
  return false;
}
