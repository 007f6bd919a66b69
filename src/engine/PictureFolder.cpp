#include "engine/PictureFolder.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'I', 'C', '1'};

struct Header {
  char magic[4];
  std::uint32_t width, height;
};

}  // namespace

std::filesystem::path PictureFile(const std::filesystem::path& folder, std::string_view spritePath) {
  // The path hashed, with its readable tail for whoever looks in the folder.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : spritePath) h = (h ^ std::uint8_t(c)) * 0x100000001b3ull;
  std::string tail(spritePath.substr(spritePath.size() > 40 ? spritePath.size() - 40 : 0));
  for (char& c : tail)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return folder / (std::string(hex) + "-" + tail + ".pic");
}

bool ReadPicture(const std::filesystem::path& file, Image& out) {
  std::ifstream in(file, std::ios::binary);
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0) return false;
  if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384) return false;
  Image img(int(h.width), int(h.height));
  const std::streamsize bytes = std::streamsize(img.pixels.size() * 4);
  if (!in.read(reinterpret_cast<char*>(img.pixels.data()), bytes) || in.peek() != EOF) return false;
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
  {
    std::ofstream o(temp, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.width = std::uint32_t(picture.width), h.height = std::uint32_t(picture.height);
    o.write(reinterpret_cast<const char*>(&h), sizeof h);
    o.write(reinterpret_cast<const char*>(picture.pixels.data()), std::streamsize(picture.pixels.size() * 4));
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
