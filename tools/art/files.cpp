/*
 * Reads and writes whole files in binary mode, so bytes pass unchanged, and reports failure as
 * false for the throwing wrappers in files.h.
 */
#include "tools/art/files.h"

#include <fstream>
#include <sstream>

namespace art {

bool ReadBytes(const std::string& path, std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  data = s.str();
  return true;
}

bool WriteBytes(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  out.close();
  // Closing flushes the stream first, so a failed flush also gives false.
  return !out.fail();
}

}  // namespace art
