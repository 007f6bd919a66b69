#include "engine/PictureFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

namespace {

// All of n bytes, or false.
bool ReadAll(int fd, void* to, std::size_t n) {
  auto* p = static_cast<char*>(to);
  while (n > 0) {
    const ssize_t got = ::read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got, n -= std::size_t(got);
  }
  return true;
}

bool WriteAll(int fd, const void* from, std::size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n > 0) {
    const ssize_t put = ::write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put, n -= std::size_t(put);
  }
  return true;
}

}  // namespace

bool ReadPicture(const std::filesystem::path& file, Image& out) {
  // Only a plain file of the size its header gives is read: a link, a pipe
  // or a device put in its place is refused at once (nothing waits on it).
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  Header h{};
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, &h, sizeof h) &&
            std::memcmp(h.magic, kMagic, 4) == 0 && h.width > 0 && h.height > 0 && h.width <= 16384 &&
            h.height <= 16384 && h.detail > 0.0f && h.detail <= 16.0f;
  const std::uint64_t raw = ok ? std::uint64_t(h.width) * h.height * 4 : 0;
  ok = ok && h.packed > 0 && h.packed <= compressBound(uLong(raw)) &&
       std::uint64_t(st.st_size) == sizeof h + std::uint64_t(h.packed);
  std::vector<Bytef> packed(ok ? h.packed : 0);
  ok = ok && ReadAll(fd, packed.data(), packed.size());
  ::close(fd);
  if (!ok) return false;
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
  const uLong raw = uLong(picture.pixels.size() * 4);
  std::vector<Bytef> packed(compressBound(raw));
  uLongf used = uLongf(packed.size());
  if (compress2(packed.data(), &used, reinterpret_cast<const Bytef*>(picture.pixels.data()), raw, Z_BEST_SPEED) !=
      Z_OK)
    return false;
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.width = std::uint32_t(picture.width), h.height = std::uint32_t(picture.height);
  h.packed = std::uint32_t(used);
  h.detail = picture.detail;
  // A new file of this writer's own (never through a link put at its
  // name), renamed over the picture's once whole.
  const auto temp = file.string() + "." + std::to_string(::getpid()) + "-" +
                    std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return false;
  const bool whole = WriteAll(fd, &h, sizeof h) && WriteAll(fd, packed.data(), used);
  if (::close(fd) != 0 || !whole) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace engine
