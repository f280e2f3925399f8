/*
 * Passes each read and write straight to the game's database under the entry's key, holding no
 * value in between, so the constant entries in the header can be shared freely.
 */
#include "screens/remote/promo_store.h"

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"

namespace duovex::screens {

using contracts::GameServices;

int PromoStore::Number::Get() const { return GameServices::GetDB().GetInt(key); }

void PromoStore::Number::Set(int value) const { GameServices::GetDB().SetInt(key, value); }

std::string PromoStore::Text::Get() const { return GameServices::GetDB().GetString(key, fallback); }

void PromoStore::Text::Set(std::string_view value) const {
  GameServices::GetDB().SetString(key, value);
}

}  // namespace duovex::screens
