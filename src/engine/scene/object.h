#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace duovex::engine {

// Where a rectangle hangs in its parent's: fractions of the parent's size, (0, 0) at bottom left.
// With min and max apart the rectangle stretches. The pivot is its own origin, as such a fraction.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};

// A node of the scene, owned by its parent. Under a canvas its world position is in screen pixels;
// elsewhere it is in world units. Main thread only.
class Object : public Entity {
 public:
  // A new active object at its parent's origin; without a parent, at the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string name) { return Create(std::move(name), this); }
  ~Object();

  // It and its children read as absent at once. Last hooks and freeing wait for the frame's end.
  void Destroy();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_ && !IsDestroyed(); }
  void SetActive(bool active);

  // Hierarchy. Among UI siblings the later one is drawn on top.
  Object* Parent() const;
  void SetParent(Object* parent, bool keep_world_transform = true);
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // The first descendant with this name, inactive ones included.
  Object* Find(std::string_view name) const;

  // Components. Add wakes the new one at once if the object is active, so either pass what Awake
  // needs to the constructor or build the object inactive.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = component->IsDestroyed() ? nullptr : dynamic_cast<T*>(component.get()))
        return match;
    }
    return nullptr;
  }
  // These three look at this object too, and at inactive ones.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInTree()) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T* GetInChildren() const {
    const auto matches = GetAllInChildren<T>();
    return matches.empty() ? nullptr : matches.front();
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  // Transform. Local values are relative to the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + anchored_position_; }
  void SetLocalPosition(Vec2 position) { anchored_position_ = position - AnchorPoint(); }
  Vec2 Position() const { return WorldTransform().position; }
  void SetPosition(Vec2 position);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale) { scale_ = scale; }
  void SetUniformScale(float scale) { scale_ = {scale, scale}; }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Transform LocalTransform() const { return {LocalPosition(), scale_, rotation_}; }
  Transform WorldTransform() const;

  // Rectangle, for UI. The anchored position is the pivot's offset from the anchors.
  const Anchors& GetAnchors() const { return anchors_; }
  void SetAnchors(const Anchors& anchors) { anchors_ = anchors; }
  Vec2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vec2 position) { anchored_position_ = position; }
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // What is added to the span between the anchors: the size itself unless the object stretches.
  void SetSizeDelta(Vec2 delta) { size_delta_ = delta; }
  Rect LocalRect() const;
  // Ignores rotation.
  Rect WorldRect() const;

  // For traversals on the hot path: destroyed entries are included, and the tree must not change.
  const std::vector<std::unique_ptr<Object>>& RawChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components_; }

 private:
  friend class World;
  friend class Canvas;
  struct Key {};

 public:
  Object(Key, std::string name) : name_(std::move(name)) {}

 private:
  void Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree() const;
  std::unique_ptr<Object> Detach();
  void MarkTreeDestroyed();
  void PropagateActive();
  void RefreshActive();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  std::string name_;
  Object* parent_ = nullptr;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  // Set on an outermost canvas, which lies in screen pixels wherever its parent is.
  bool detached_transform_ = false;
  Anchors anchors_;
  Vec2 anchored_position_;
  Vec2 size_delta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace duovex::engine
