/*
 * Keeps the enabled cameras in one shared list whose order settles ties in priority, and works out
 * a camera's view on request. Enabling a camera or changing its priority puts it at the end, and
 * Live reads the list from front to back. State starts from the transform, aims at the target if
 * there is one, then adds shake; it writes nothing back, so shake never builds up. The shake moves
 * only as AdvanceNoise is called.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/camera/CameraNoise.h"
#include "platform/core/GameObject.h"

namespace {
// Part of the camera singleton: the enabled virtual cameras in the order they were enabled or
// given a priority.
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
} // namespace

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {a.position + (b.position - a.position) * t, glm::normalize(glm::slerp(a.rotation, b.rotation, t)),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() {
    return Registry();
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Registry())
        if (!best || c->priority >= best->priority) best = c;
    return best;
}

void VirtualCamera::Raise() {
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), this);
    // A disabled camera is not in the list and must not be added here; OnEnable will do that and
    // record its priority.
    if (it == r.end()) return;
    r.erase(it);
    r.push_back(this);
    _seenPriority = priority;
}

void VirtualCamera::SetPriority(int p) {
    priority = p;
    Raise();
}

void VirtualCamera::NoticePriorityChanges() {
    // Raise reorders the list being walked, so the changed cameras are collected first. They keep
    // their relative order when moved to the end.
    std::vector<VirtualCamera*> changed;
    for (VirtualCamera* c : Registry())
        if (c->priority != c->_seenPriority) changed.push_back(c);
    for (VirtualCamera* c : changed)
        c->Raise();
}

void VirtualCamera::OnEnable() {
    Registry().push_back(this);
    _seenPriority = priority;
}

void VirtualCamera::OnDisable() {
    std::erase(Registry(), this);
}

void VirtualCamera::AdvanceNoise(float seconds) {
    // Adding up scaled time lets the frequency change mid-shake without a jump in the noise.
    _noiseTime += seconds * noiseFrequency * noiseFrequencyGain;
}

CameraState VirtualCamera::State() const {
    const Transform& t = transform();
    CameraState s{t.position(), t.rotation(), fieldOfView};
    if (Transform* target = lookAt.Get()) {
        Vector3 d = target->position() - s.position;
        // A target within about a millionth of a unit gives no usable direction, so the
        // transform's own rotation stays.
        if (glm::dot(d, d) > 1e-12f) s.rotation = LookRotation(d, Vector3(0, 1, 0));
    }
    if (noiseAmplitudeGain != 0) {
        auto seed = static_cast<uint32_t>(noiseSeed);
        Vector3 n[2];
        // Gradient noise passes through 0 at every whole time; offset the six channels so they never
        // all rest at once.
        for (uint32_t axis = 0; axis < 3; ++axis) {
            n[0][axis] = CameraNoise::Value(seed, axis, _noiseTime + 0.37f * static_cast<float>(axis + 1));
            n[1][axis] =
                CameraNoise::Value(seed, 3 + axis, _noiseTime + 0.37f * static_cast<float>(axis + 4));
        }
        // The offset runs along the aimed camera's axes, so it has to be applied before the shake
        // turns the rotation.
        s.position += s.rotation * (n[0] * noisePositionAmplitude * noiseAmplitudeGain);
        s.rotation = glm::normalize(s.rotation *
                                    EulerToQuaternion(n[1] * noiseRotationAmplitude * noiseAmplitudeGain));
    }
    return s;
}
