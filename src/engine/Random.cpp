#include "engine/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Hands the engine words read straight from the system, one per 32 bits of
// state. std::seed_seq would stir them first and is not one-to-one over a
// state this large, so some states could never be reached.
class SystemWords {
 public:
  using result_type = std::uint32_t;

  template <typename It>
  void generate(It begin, It end) {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(end - begin));
    if (!Fill(words.data(), words.size() * sizeof(std::uint32_t))) FillFromDevice(words);
    std::copy(words.begin(), words.end(), begin);
  }

 private:
  static bool Fill(void* buffer, std::size_t bytes) {
    auto* at = static_cast<unsigned char*>(buffer);
    while (bytes > 0) {
      ssize_t got = ::getrandom(at, bytes, 0);
      if (got < 0) {
        if (errno == EINTR) continue;
        LogError(std::string("random: getrandom failed (") + std::strerror(errno) +
                 "), seeding from random_device");
        return false;
      }
      at += got;
      bytes -= static_cast<std::size_t>(got);
    }
    return true;
  }

  // Where even random_device has no source, the clock stirred in keeps
  // sessions apart, if far from the full entropy.
  static void FillFromDevice(std::vector<std::uint32_t>& words) {
    try {
      std::random_device device;
      for (std::uint32_t& word : words) word = device();
    } catch (const std::exception& e) {
      LogError(std::string("random: no random device (") + e.what() + "), seeding from the clock");
      std::seed_seq clock{
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
      clock.generate(words.begin(), words.end());
    }
  }
};

}  // namespace

void Random::SeedFromSystem() {
  SystemWords words;
  gen_.seed(words);
}

}  // namespace engine
