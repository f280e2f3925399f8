#include "framework/services/abstract_service.h"

#include <utility>

#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {

AbstractService::AbstractService(std::string_view class_name,
                                 std::unique_ptr<ISubContextDef> context_def,
                                 const ErrorMap& error_map)
    : logger_(Logger::Factory::Create(class_name)),
      class_name_(class_name),
      context_def_(std::move(context_def)) {
  if (!error_map.empty()) KGErrorRepository::RegisterError(error_map);
}

void AbstractService::InitSubContextDef() {
  if (!context_def_) return;
  context_def_->Init();
  std::string reason;
  if (!context_def_->Validate(reason)) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kSdkSubContextCannotBeValidated,
                                             ErrorSource(class_name_), {reason});
  }
}

}  // namespace duovex::framework
