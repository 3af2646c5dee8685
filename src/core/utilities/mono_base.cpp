/*
 * Looks components up through `cached`, and on destruction takes along the registered objects
 * whose handles are still set, then empties the list.
 */
#include "core/utilities/mono_base.h"

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"

namespace core {

engine::Collider3D* MonoBase::collider() {
    return cached<engine::Collider3D>();
}

engine::Body3D* MonoBase::rigidbody() {
    return cached<engine::Body3D>();
}

void MonoBase::onDestroy() {
    for (const auto& other : DestructionRegistry)
        if (other)
            other->destroy();
    DestructionRegistry.clear();
}

} // namespace core
