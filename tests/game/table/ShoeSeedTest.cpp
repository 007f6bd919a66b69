// The shoe a generator deals: the same seed, the same shoe, so a reported
// bug can be played again; no seed, the operating system's entropy, so that
// two sessions never start from one shoe.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "game/table/rules/Shoe.h"

namespace {

std::vector<int> ShuffledShoe(engine::Random& random, int decks = 6) {
  std::vector<int> shoe = game::ShoeOrder(decks);
  game::ShuffleShoe(shoe, random);
  game::ShuffleShoe(shoe, random);
  return shoe;
}

TEST(ShoeSeed, TheSameSeedDealsTheSameShoesTwice) {
  for (std::uint64_t seed : {0ull, 1ull, 20240611ull, 18446744073709551615ull}) {
    engine::Random first(seed);
    engine::Random second;  // from the system, then seeded, as `--seed` does
    second.Seed(seed);
    // Shoe after shoe, as the table reshuffles.
    for (int shoe = 0; shoe < 3; ++shoe) ASSERT_EQ(ShuffledShoe(first), ShuffledShoe(second)) << seed;
  }
  engine::Random a(41), b(42);
  EXPECT_NE(ShuffledShoe(a), ShuffledShoe(b));
}

TEST(ShoeSeed, TwoUnseededGeneratorsDealDifferentShoes) {
  engine::Random first, second;
  // 52! orders of one deck: equal shoes mean shared state, not chance.
  EXPECT_NE(ShuffledShoe(first, 1), ShuffledShoe(second, 1));
  EXPECT_NE(ShuffledShoe(first, 6), ShuffledShoe(second, 6));
}

TEST(ShoeSeed, ReseedingFromTheSystemLeavesTheSeededSequence) {
  engine::Random seeded(7), reseeded(7);
  reseeded.SeedFromSystem();
  EXPECT_NE(ShuffledShoe(seeded), ShuffledShoe(reseeded));
}

}  // namespace
