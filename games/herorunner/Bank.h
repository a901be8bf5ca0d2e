#pragma once
// The game's stored progress: the coin bank ("coin") and the small save helpers. The
// keys and their integer format are players' saved progress.
//
//   if (shopcube::spendCoin(200)) { ... }   // false, and nothing spent, when short
//   save::Save(youCoin, "coin");             // adds to the stored value
#include <string_view>

namespace games::herorunner {

struct shopcube {
    // Takes cost from the bank when it holds that much.
    static bool spendCoin(int cost);
};

struct save {
    static void Save(int data, std::string_view key);   // adds data to the stored integer
    static void Save2(int data, std::string_view key);  // stores data
    static int load(std::string_view key);
};

}  // namespace games::herorunner
