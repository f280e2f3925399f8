#include "framework/scene/scene_attachment.h"

#include <string>
#include <utility>

#include "engine/core/singleton.h"
#include "engine/scene/object.h"

namespace duovex::framework {
namespace {

template <AttachmentSide Side>
struct Attachment {
  engine::Handle<BasicSceneAttachment<Side>> component;
  engine::Handle<engine::Object> container;
};

}  // namespace

template <AttachmentSide Side>
BasicSceneAttachment<Side>& BasicSceneAttachment<Side>::GetInstance() {
  auto& [component, container] = engine::Singleton<Attachment<Side>>();
  if (!component) {
    if (container) container->Destroy();
    engine::Object& object = engine::Object::Create(std::string(kSceneObjectName));
    container = object;
    component = object.Add<BasicSceneAttachment>();
  }
  return *component;
}

template <AttachmentSide Side>
sigc::connection BasicSceneAttachment<Side>::AddPauseListener(PauseAction action) {
  return GetInstance().pause_listeners_.AddOnce(std::move(action));
}

template <AttachmentSide Side>
void BasicSceneAttachment<Side>::RemovePauseListener(const PauseAction& action) {
  GetInstance().pause_listeners_.Remove(action);
}

template <AttachmentSide Side>
sigc::connection BasicSceneAttachment<Side>::AddUpdateListener(UpdateAction action) {
  return GetInstance().update_listeners_.AddOnce(std::move(action));
}

template <AttachmentSide Side>
void BasicSceneAttachment<Side>::RemoveUpdateListener(const UpdateAction& action) {
  GetInstance().update_listeners_.Remove(action);
}

template <AttachmentSide Side>
engine::RoutineId BasicSceneAttachment<Side>::AttachCoroutine(engine::Routine routine) {
  return engine::StartRoutine(GetInstance(), std::move(routine));
}

template class BasicSceneAttachment<AttachmentSide::Framework>;
template class BasicSceneAttachment<AttachmentSide::Game>;

}  // namespace duovex::framework
