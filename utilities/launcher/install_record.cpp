/*
 * Finds the install folder in the machine's registry and joins it with a file name into a path
 * that is checked before it is opened; the help page is opened through the shell.
 */
#include "install_record.h"

#include <windows.h>
#include <shellapi.h>

#include "forms.h"
#include "launcher_texts.h"
#include "registry.h"

std::optional<std::string> ReadInstallPath() {
  // The 32-bit view is asked first; a missing key or an empty value goes on to the 64-bit view.
  for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    TRegistry registry;
    registry.View = view;
    registry.RootKey = HKEY_LOCAL_MACHINE;
    if (!registry.OpenKey(InstallKey, false)) continue;
    std::string path = registry.ReadString("InstallPath");
    if (!path.empty()) return path;
  }
  return std::nullopt;
}

std::optional<std::string> InstalledFilePath(const std::string& install_path, const char* name) {
  const std::string path = install_path + name;
  // A path of MAX_PATH characters leaves no room for the terminating NUL.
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

void OpenInstalledHelp(HWND owner, const std::string& install_path) {
  const auto help = InstalledFilePath(install_path, "\\help.htm");
  if (!help) {
    ShowMessage(std::string(content::kPathRefused) + install_path + "\\help.htm");
    return;
  }
  ShellExecuteA(owner, "open", help->c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}
