#include "platform/core/Object.h"

namespace {
// Ids only grow, so an id is never reused within a run; they start at 1 so that 0 means none.
int64_t g_nextInstanceId = 1;
} // namespace

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<ObjectLife>()) {
    _life->target = this;
}

Object::~Object() {
    _life->target = nullptr;
}
