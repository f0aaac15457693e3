// The installation record: the folder that the installer wrote into the
// registry, and paths of files inside it. Read by the launcher and by the
// pacer's help button; no program writes it.
#pragma once

#include <optional>
#include <string>

#include <windows.h>

// Under HKEY_LOCAL_MACHINE; the string value InstallPath names the folder.
inline constexpr char InstallKey[] = "\\Software\\Norvexa\\coach";

// The folder of the installed course, or nothing when it is not installed:
// no key, or an InstallPath that is empty, missing or not a string. The key
// is opened read-only, first in the 32-bit view of the registry (the one a
// 32-bit program and installer see), then in the 64-bit one; a view whose
// record is of no use leaves the other to be looked at. A REG_EXPAND_SZ
// path has the environment's variables put in.
std::optional<std::string> ReadInstallPath();

// `install_path` followed by `name` (with its leading backslash), or
// nothing when the result is no path the system can open: longer than its
// limit, or holding a character that file names may not have.
std::optional<std::string> InstalledFilePath(const std::string& install_path, const char* name);

// Opens "help.htm" of the installation in `install_path` maximised, with
// `owner` as the parent of the browser's window; a path the system cannot
// open, a help file that is not there, or one that no program of the system
// opens gets a message naming it instead. Whether the help was opened.
bool OpenInstalledHelp(HWND owner, const std::string& install_path);
