#include "online/user/user_service.h"

#include "framework/crypto/crypto_extensions.h"

namespace duovex::online {
namespace {

// Many installations were once given this same id.
constexpr char kKnownDuplicateUserId[] = "521214d453fe36d20ac094dec9916bbd";

}  // namespace

UserService::UserService() : AbstractService("KelvraGames.Framework.Services.User.UserService") {}

void UserService::Start() {
  if (!store_) return;

  is_first_install_ = !store_->HasKey(kPersistencyUserIdKey);
  if (!is_first_install_) {
    user_id_ = store_->GetString(kPersistencyUserIdKey);
    logger_.Info("User found in data storage. Reading userId from database: {0}", user_id_);
  }

  if (user_id_ == kKnownDuplicateUserId) {
    user_id_ = GenerateKestrumUserId();
    logger_.Info(
        "User id is in known duplicate user id's map, so regenerating [oldUserId:{0}], [newUserId: "
        "{1}]",
        kKnownDuplicateUserId, user_id_);
  } else if (user_id_.empty()) {
    user_id_ = GenerateKestrumUserId();
    logger_.Info("User cannot be found in data storage (firstInstall:{0}). Generated userId: {1}",
                 is_first_install_, user_id_);
  }

  store_->SetString(kPersistencyUserIdKey, user_id_, /*flush=*/true);
  user_id_change_.emit(user_id_);
}

std::string UserService::GetUserId() {
  if (user_id_.empty()) user_id_ = GenerateKestrumUserId();
  return user_id_;
}

std::string UserService::GenerateKestrumUserId() const {
  const std::string id = framework::CryptoExtensions::ToMD5(framework::NewGuid());
  logger_.Info("Generated Id for user: {0}", id);
  return id;
}

}  // namespace duovex::online
