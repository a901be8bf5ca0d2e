/*
 * Keeps progress as integers in Prefs, reading and writing on each call with no copy in memory, so
 * callers see the latest stored value.
 */
#include "games/herorunner/Bank.h"

#include "engine/core/Prefs.h"

namespace games::herorunner {

bool shopcube::spendCoin(int cost) {
    int coin = engine::Prefs::GetInt("coin");
    // A price equal to the balance is accepted: 200 coins pay a cost of 200 and leave 0, while 199
    // leave the bank untouched.
    if (coin < cost) return false;
    engine::Prefs::SetInt("coin", coin - cost);
    return true;
}

void save::Save(int data, std::string_view key) { engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) + data); }
void save::Save2(int data, std::string_view key) { engine::Prefs::SetInt(key, data); }
int save::load(std::string_view key) { return engine::Prefs::GetInt(key); }

}  // namespace games::herorunner
