#include "engine/PictureFolder.h"

#include <unistd.h>
#include <zlib.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// The pixels packed by the fastest deflate (pictures are mostly flat colour
// and soft edges: a tenth of their size and less for most), which also
// checks them: a damaged file does not unpack.
constexpr char kMagic[4] = {'P', 'I', 'C', '2'};

struct Header {
  char magic[4];
  std::uint32_t width, height;
  std::uint32_t packed;  // bytes that follow
  float detail;          // the picture's (Image::detail)
};

}  // namespace

std::filesystem::path PictureFile(const std::filesystem::path& folder, std::string_view spritePath,
                                  float detail) {
  // The path hashed, with its readable tail for whoever looks in the folder;
  // a detail other than the nominal one in the name (to a ten-thousandth).
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : spritePath) h = (h ^ std::uint8_t(c)) * 0x100000001b3ull;
  std::string tail(spritePath.substr(spritePath.size() > 40 ? spritePath.size() - 40 : 0));
  for (char& c : tail)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  std::string name = std::string(hex) + "-" + tail;
  if (detail != 1.0f) name += "@" + std::to_string(std::lround(double(detail) * 10000.0));
  return folder / (name + ".pic");
}

bool ReadPicture(const std::filesystem::path& file, Image& out) {
  std::ifstream in(file, std::ios::binary);
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0) return false;
  if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384 || !(h.detail > 0.0f) ||
      h.detail > 16.0f)
    return false;
  const std::uint64_t raw = std::uint64_t(h.width) * h.height * 4;
  if (h.packed == 0 || h.packed > compressBound(uLong(raw))) return false;
  std::vector<Bytef> packed(h.packed);
  if (!in.read(reinterpret_cast<char*>(packed.data()), std::streamsize(packed.size())) || in.peek() != EOF)
    return false;
  Image img(int(h.width), int(h.height));
  uLongf size = uLongf(raw);
  if (uncompress(reinterpret_cast<Bytef*>(img.pixels.data()), &size, packed.data(), uLong(packed.size())) != Z_OK ||
      size != raw)
    return false;
  img.detail = h.detail;
  out = std::move(img);
  return true;
}

bool WritePicture(const std::filesystem::path& file, const Image& picture) {
  if (picture.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // A name of this writer's own, renamed over the file once whole.
  const auto temp = file.string() + "." + std::to_string(::getpid()) + "-" +
                    std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
  const uLong raw = uLong(picture.pixels.size() * 4);
  std::vector<Bytef> packed(compressBound(raw));
  uLongf used = uLongf(packed.size());
  if (compress2(packed.data(), &used, reinterpret_cast<const Bytef*>(picture.pixels.data()), raw, Z_BEST_SPEED) !=
      Z_OK)
    return false;
  {
    std::ofstream o(temp, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.width = std::uint32_t(picture.width), h.height = std::uint32_t(picture.height);
    h.packed = std::uint32_t(used);
    h.detail = picture.detail;
    o.write(reinterpret_cast<const char*>(&h), sizeof h);
    o.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(used));
    if (!o.flush()) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace engine
