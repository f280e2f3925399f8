/*
 * Keeps the scene tree, in which each object owns its children and components and all hang below
 * the world's root. Destroying marks a whole subtree and notifies the world, while the memory
 * stays until later, so lists still hold dead entries that walks must skip. Activity is cached per
 * object and pushed down on a change; world transforms and anchored sizes are worked out on demand
 * by asking the parents.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

Object& OrRoot(Object* parent) { return parent ? *parent : State().world.Root(); }

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& above = OrRoot(parent);
  Object& object = *above.children_.emplace_back(std::make_unique<Object>(Key{}, std::move(name)));
  object.parent_ = &above;
  object.active_in_hierarchy_ = above.active_in_hierarchy_;
  // Something created below a destroyed parent is marked at once, yet the caller still gets a
  // valid reference.
  if (above.IsDestroyed()) object.Destroy();
  return object;
}

// Components go first and one by one, so that their destructors find the object whole.
Object::~Object() {
  while (!components_.empty()) {
    // Taken out of the list before it is destroyed, the last attached first, so a destructor that
    // looks through the components does not meet itself.
    const auto last = std::move(components_.back());
    components_.pop_back();
  }
}

void Object::Destroy() {
  MarkTreeDestroyed();
  State().world.NoteDestruction();
}

void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  // Marks directly instead of calling Component::Destroy, so the world is notified once for the
  // whole tree.
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActive();
}

void Object::PropagateActive() {
  // Relies on the parent's value being up to date, hence parents before children.
  active_in_hierarchy_ = active_ && (!parent_ || parent_->active_in_hierarchy_);
  for (const auto& child : children_) child->PropagateActive();
}

void Object::RefreshActive() {
  const bool was_active = active_in_hierarchy_;
  // The whole subtree gets its new state before any hook runs, so a hook sees the others
  // consistently.
  PropagateActive();
  if (was_active == active_in_hierarchy_) return;
  // Works on a copied list, since hooks may attach components or move objects. Refresh passes over
  // those destroyed meanwhile.
  for (Component* component : ComponentsInTree()) component->Refresh();
}

// The root is hidden: an object directly below it reports no parent, matching the null that Create
// and SetParent accept.
Object* Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Object* parent, bool keep_world_transform) {
  Object& above = OrRoot(parent);
  if (IsDestroyed() || &above == parent_) return;
  // Walks from the new parent up to the root. Meeting this object there would make a cycle, in
  // which it would own itself.
  for (const Object* ancestor = &above; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw std::logic_error("An object cannot be put below itself.");
  }

  // Must be read before the move, while the old parent still defines it.
  const Transform world = WorldTransform();
  above.children_.push_back(Detach());
  parent_ = &above;
  if (keep_world_transform && !detached_transform_) {
    const Transform base = above.WorldTransform();
    if (base.scale.x != 0 && base.scale.y != 0) {
      // World scale 2 below a parent of scale 4 becomes local scale 0.5. Below a parent with a 0
      // on either axis the local scale stays as it was, which avoids the division.
      scale_ = {world.scale.x / base.scale.x, world.scale.y / base.scale.y};
    }
    rotation_ = world.rotation - base.rotation;
    SetPosition(world.position);
  }
  if (above.IsDestroyed()) Destroy();
  RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
  // Takes the object out of its parent's list but leaves parent_ set, so SetSiblingIndex can put
  // it back. The caller must store the result, or the object is freed.
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : children_) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

int Object::SiblingIndex() const {
  // Counts live siblings only. A destroyed object is not among them and gets their number.
  const auto siblings = parent_->Children();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto self = Detach();
  auto place = parent_->children_.begin();
  // Destroyed siblings are stepped over without counting. Among A, a destroyed X and B, index 2
  // lands after B; 0 or less goes first, and too large an index goes last.
  for (; place != parent_->children_.end() && index > 0; ++place) {
    if (!(*place)->IsDestroyed()) --index;
  }
  parent_->children_.insert(place, std::move(self));
}

// The size includes this object, so the index is larger than the siblings left and the walk
// reaches the end.
void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

Object* Object::Find(std::string_view name) const {
  for (Object* child : Children()) {
    // Depth first: a child is tested, then everything below it, before the next sibling. The
    // object itself is not tested, and inactive ones are found too.
    if (Object* match = child->name_ == name ? child : child->Find(name)) return match;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set before any hook, as Owner() follows this pointer. On a destroyed object
  // OnAttached still runs, but Refresh then wakes nothing.
  added.owner_ = this;
  if (IsDestroyed()) added.Destroy();
  added.OnAttached();
  added.Refresh();
}

std::vector<Component*> Object::ComponentsInTree() const {
  std::vector<Component*> components;
  const auto collect = [&components](const Object& object, const auto& recurse) -> void {
    for (const auto& component : object.components_) {
      if (!component->IsDestroyed()) components.push_back(component.get());
    }
    for (const auto& child : object.children_) recurse(*child, recurse);
  };
  collect(*this, collect);
  return components;
}

void Object::SetPosition(Vec2 position) {
  // The world position is taken back through the parent's transform; with no parent or a detached
  // transform, local and world are the same.
  SetLocalPosition(parent_ && !detached_transform_ ? parent_->WorldTransform().Undo(position)
                                                   : position);
}

Transform Object::WorldTransform() const {
  return parent_ && !detached_transform_ ? parent_->WorldTransform() * LocalTransform()
                                         : LocalTransform();
}

Vec2 Object::AnchorPoint() const {
  if (!parent_ || detached_transform_) return {};
  // The pivot picks a point between the two anchors, as a fraction of the parent. Subtracting the
  // parent's pivot measures it from the parent's origin: both anchors at 1 in a parent 100 wide
  // with pivot 0.5 give 50.
  const Vec2 fraction = anchors_.min + (anchors_.max - anchors_.min) * anchors_.pivot;
  return parent_->Size() * (fraction - parent_->anchors_.pivot);
}

Vec2 Object::AnchorSpan() const {
  if (!parent_ || detached_transform_ || anchors_.min == anchors_.max) return {};
  // The part of the size that follows the parent: anchors 0.25 and 0.75 in a width of 200 span
  // 100.
  return parent_->Size() * (anchors_.max - anchors_.min);
}

Vec2 Object::Size() const { return AnchorSpan() + size_delta_; }

// Stores the difference from the span, so asking for 80 over a span of 100 keeps -20, and the size
// goes on following the parent.
void Object::SetSize(Vec2 size) { size_delta_ = size - AnchorSpan(); }

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  // The origin sits at the pivot: a width of 100 with pivot 0.25 starts at -25.
  return {-size.x * anchors_.pivot.x, -size.y * anchors_.pivot.y, size.x, size.y};
}

Rect Object::WorldRect() const {
  const Transform world = WorldTransform();
  const Rect local = LocalRect();
  // Scales and shifts two opposite corners; the world rotation takes no part.
  return Rect::Between(world.position + local.Min() * world.scale,
                       world.position + local.Max() * world.scale);
}

}  // namespace duovex::engine
