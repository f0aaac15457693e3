// lumetra-texts: checks the texts of a program and writes them as code page
// 1250 tables: the named screen texts of <content dir>/texts/*.strings for
// every program and, for the course, its chapter titles and reading tests.
//
//   lumetra-texts <program> <content dir> [--out <dir>] [--tests=required|if-complete]
//   lumetra-texts --plain <UTF-8 text file> <output file>
//
// The second form writes a plain-text file of the medium for Windows
// editors: code page 1250, CR LF line ends. Without --out the first form
// only checks. Faults go to stderr as "file:line: what",
// and then the exit code is 1 and nothing is written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/texts/screen_texts.h"
#include "tools/texts/texts.h"

namespace {

// Writes a file only when its content changes, so that an unchanged text
// does not rebuild what includes the header.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& content) {
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream old;
    if (in && (old << in.rdbuf(), old.str() == content)) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

int Usage() {
  std::cerr << "usage: lumetra-texts <program> <content dir> [--out <dir>] [--tests=required|if-complete]\n"
               "       lumetra-texts --plain <UTF-8 text file> <output file>\n";
  return 2;
}

// The --plain form: one UTF-8 text file written for Windows editors.
int WritePlainText(const std::string& source, const std::string& out) {
  std::ifstream in(source, std::ios::binary);
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    std::cerr << source << ": cannot be read\n";
    return 1;
  }
  texts::Report report;
  const std::string text = texts::ToWindowsTextFile(utf8, source, report);
  for (const auto& fault : report.faults()) std::cerr << fault << "\n";
  if (!report.ok()) return 1;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  if (!(file << text) || !file.flush()) {
    std::cerr << "lumetra-texts: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  if (std::string(argv[1]) == "--plain") return argc == 4 ? WritePlainText(argv[2], argv[3]) : Usage();
  const std::string program = argv[1], dir = argv[2];
  std::string out;
  auto mode = texts::TestsMode::kRequired;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--tests=required") {
      mode = texts::TestsMode::kRequired;
    } else if (arg == "--tests=if-complete") {
      mode = texts::TestsMode::kIfComplete;
    } else {
      return Usage();
    }
  }
  texts::Report report;
  const auto strings = texts::LoadStrings(dir + "/texts", report);
  std::string header, source;
  if (program == "coach") {
    const auto coach = texts::LoadCoachTexts(dir, mode, report);
    header = texts::CoachHeader(coach, strings);
    source = texts::CoachSource(coach, strings);
  } else {
    header = texts::ProgramHeader(program, strings);
    source = texts::ProgramSource(program, strings);
  }
  for (const auto& note : report.notes()) std::cerr << "note: " << note << "\n";
  for (const auto& fault : report.faults()) std::cerr << fault << "\n";
  if (!report.ok()) return 1;
  if (out.empty()) return 0;

  std::filesystem::create_directories(out);
  const std::filesystem::path base = std::filesystem::path(out) / (program + "_texts");
  if (!WriteIfChanged(base.string() + ".h", header) || !WriteIfChanged(base.string() + ".cpp", source)) {
    std::cerr << "lumetra-texts: cannot write into " << out << "\n";
    return 1;
  }
  return 0;
}
