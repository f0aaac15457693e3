#include "utilities/fontcopy/font_copy.h"

#include <shlobj.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "utilities/fontcopy/font_path.h"
#include "fontcopy_texts.h"

TForm1* Form1 = nullptr;

namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Copies the font file of the current folder to `destination`. A file of
// that name already there is replaced only when it is ours (the same
// bytes, as after an earlier copy): another font of that name may be one
// that the system or the user relies on.
const char* CopyFontFile(const std::optional<std::string>& destination) {
  if (!destination) return content::kCopyFailed;
  const char* dest = destination->c_str();
  if (GetFileAttributesA(dest) != INVALID_FILE_ATTRIBUTES) {
    const auto ours = ReadWholeFile(kFontFileName);
    if (!ours) return content::kCopyFailed;
    const auto there = ReadWholeFile(dest);
    if (!there || *there != *ours) return content::kOtherFontKept;
    return CopyFileA(kFontFileName, dest, FALSE) ? content::kDone : content::kCopyFailed;
  }
  return CopyFileA(kFontFileName, dest, TRUE) ? content::kDone : content::kCopyFailed;
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, "TForm1") {
  Publish("FormCreate", &TForm1::FormCreate);
  Publish("Button1Click", &TForm1::Button1Click);
  Load();
}

void TForm1::FormCreate(TObject*) {
  Label1->Caption = content::kInstruction;
}

void TForm1::Button1Click(TObject*) {
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator))) {
    ShowMessage(content::kCopyFailed);
    return;
  }
  LPITEMIDLIST fonts = nullptr;
  char folder[MAX_PATH] = {};  // the size the shell writes at most
  bool found = SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_FONTS, &fonts));
  if (found) {
    found = SHGetPathFromIDListA(fonts, folder) != FALSE;
    allocator->Free(fonts);
  }
  if (found) {
    Label1->Caption = folder;
    ShowMessage(CopyFontFile(FontDestination(folder)));
  } else {
    ShowMessage(content::kCopyFailed);
  }
  allocator->Release();
}
