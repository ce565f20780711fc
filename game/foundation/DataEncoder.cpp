/*
 * Turns text into bytes, bytes into upper-case hexadecimal and back, and keeps one such text in a
 * file in the data folder. Reading reverses writing: the file's hexadecimal becomes bytes, which
 * must pass a UTF-8 check before they become text. Write failures are only logged, while read
 * failures throw. SetDataFolder must come before file use, since the path is built from that
 * folder on each call.
 */
#include "game/foundation/DataEncoder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace GameFoundation {

namespace {
// Accepts both letter cases, though ToHex writes only upper case; -1 marks any other character.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsValidUtf8(const std::vector<unsigned char>& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    size_t extra;
    if (c < 0x80)
      extra = 0;
    else if ((c >> 5) == 0x6)
      extra = 1;
    else if ((c >> 4) == 0xE)
      extra = 2;
    else if ((c >> 3) == 0x1E)
      extra = 3;
    else
      return false;
    // A sequence cut off by the end of the data is refused here, before the loop below reads its
    // following bytes.
    if (i + extra >= s.size() + (extra == 0 ? 1 : 0) || (extra > 0 && i + extra > s.size() - 1))
      return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((s[i + k] & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}
}  // namespace

std::vector<unsigned char> DataEncoder::FromStringToBytes(const std::string& data) {
  return std::vector<unsigned char>(data.begin(), data.end());
}

std::string DataEncoder::FromBytesToString(const std::vector<unsigned char>& data) {
  if (!IsValidUtf8(data))
    throw std::runtime_error("DataEncoder.FromBytesToString() Encoding error.");
  return std::string(data.begin(), data.end());
}

std::string DataEncoder::ToHex(const std::vector<unsigned char>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

// An odd length leaves out untouched, but a bad digit leaves the bytes decoded so far, so use out
// only on true. "4A" gives 4 * 16 + 10 = 74.
bool DataEncoder::FromHex(const std::string& text, std::vector<unsigned char>& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  out.reserve(text.size() / 2);
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

std::string DataEncoder::FilePath() {
  return (std::filesystem::path(dataFolder_) / kFileName).string();
}

// Replaces the whole file and writes the text as it is, so it must already be hexadecimal for
// ReadFromFile to accept it.
void DataEncoder::WriteToFile(const std::string& text) {
  std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) engine::Log::Warning("DataEncoder.WriteToFile() Wrong format!");
}

void DataEncoder::WriteToFile(const std::vector<unsigned char>& bytes) {
  WriteToFile(ToHex(bytes));
}

std::string DataEncoder::ReadFromFile() {
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) throw std::runtime_error("DataEncoder.ReadFromFile() File does not exist");
  std::ostringstream ss;
  ss << in.rdbuf();
  std::vector<unsigned char> bytes;
  if (!FromHex(ss.str(), bytes))
    throw std::runtime_error("DataEncoder.ReadFromFile()  Wrong data format in file!");
  try {
    return FromBytesToString(bytes);
  } catch (const std::exception&) {
    throw std::runtime_error("DataEncoder.ReadFromFile()  Wrong data format in file!");
  }
}

}  // namespace GameFoundation
