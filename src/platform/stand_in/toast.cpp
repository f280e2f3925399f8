/*
 * Builds the note as a scene object with a fixed name, and that name is the one link between
 * calls. Nothing is kept here: the next call finds the old note by name, and otherwise the end of
 * the fade destroys it.
 */
#include "platform/stand_in/toast.h"

#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/palette.h"
#include "engine/ui/widgets.h"

namespace duovex::platform {
namespace {

namespace palette = engine::palette;

constexpr char kName[] = "Toast";
// Above every other surface, the consent dialogs too: a link in them may fail.
constexpr int kSortOrder = 1100;
constexpr float kStaySeconds = 3.5f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ShowToast(std::string heading, std::string message) {
  // Looked up before the new note is created, since both have the same name and the search could
  // otherwise find the new one.
  if (engine::Object* previous = engine::Scene::Find(kName)) previous->Destroy();

  engine::Object& root = engine::Object::Create(kName);
  root.Add<engine::Canvas>(kSortOrder).blocks_raycasts = false;
  root.Add<engine::CanvasGroup>();
  engine::Object& card = AddShape(root, "Card", At(engine::kBottom, {0, 30}, {1000, 220}),
                                  palette::kInk, palette::kCardRadius)
                             .Owner();
  AddText(card, "Heading", engine::Centered({920, 50}, {0, 65}), std::move(heading), {.size = 34},
          palette::kField);
  // Measured from the card's middle, the heading spans 40 to 90 and the message -88 to 32, so the
  // two do not touch.
  AddText(card, "Message", engine::Centered({920, 120}, {0, -28}), std::move(message),
          {.size = 42, .bold = true}, palette::kOnAccent);

  // The note stays for 3.5 seconds and fades over 0.3, so it is gone after about 3.8. The lambda
  // refers to the scene's object, not to a local, so it may run after this function returns.
  engine::tween::Fade(root, 0, kFadeSeconds).SetDelay(kStaySeconds).OnComplete([&root] {
    root.Destroy();
  });
}

}  // namespace duovex::platform
