/*
 * Works out rectangles from the anchors and the parent on demand, and keeps the Transform's local
 * position in step with the anchor reference point. Sizes are not cached: size() climbs until an
 * object's direct parent has no RectTransform. What is remembered is the reference point and
 * parent lineage of the last sync, and SyncUnder moves the position by the change since then.
 * Anchored positions sync the element first, while world queries sync its whole ancestry before
 * reading the matrix.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Sync();
    return rt;
}

RectTransform* RectTransform::Of(const GameObject& o) {
    return o.GetComponent<RectTransform>();
}

namespace {
const RectTransform* ParentRect(const Component& c) {
    const Transform* p = c.gameObject().transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}
} // namespace

// Without a parent rectangle the anchors add nothing and sizeDelta is the size. Anchors 0 to 1
// under a parent 400 wide with sizeDelta.x -20 give 380.
Vector2 RectTransform::size() const {
    const RectTransform* parent = ParentRect(*this);
    Vector2 parentSize = parent ? parent->size() : Vector2(0, 0);
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

UiRect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::ReferenceIn(const UiRect& pr) const {
    Vector2 lo = pr.min() + anchorMin * pr.size();
    Vector2 hi = pr.min() + anchorMax * pr.size();
    return lo + (hi - lo) * pivot;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    return parent ? ReferenceIn(parent->rect()) : Vector2(0, 0);
}

UiRect RectTransform::RectUnder(const RectTransform* parent, const UiRect& parentRect) const {
    Vector2 s = (anchorMax - anchorMin) * (parent ? parentRect.size() : Vector2(0, 0)) + sizeDelta;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

int64_t RectTransform::Lineage() const {
    if (_lineage == 0) _lineage = gameObject().GetInstanceID();
    return _lineage;
}

int64_t RectTransform::LineageOf(const Transform* parent) {
    if (!parent) return 0;
    if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->Lineage();
    return parent->gameObject().GetInstanceID();
}

void RectTransform::Sync() {
    const RectTransform* parent = ParentRect(*this);
    SyncUnder(parent, parent ? parent->rect() : UiRect{});
}

void RectTransform::SyncUnder(const RectTransform* parent, const UiRect& pr) {
    const int64_t parentLineage = parent ? parent->Lineage() : LineageOf(transform().parent());
    const Vector2 reference = parent ? ReferenceIn(pr) : Vector2(0, 0);
    // Adds only the change in the reference, so movement made straight on the Transform survives:
    // an element anchored at a parent's right edge moves by 50 when the reference goes from 100 to
    // 150. On a first sync or under a new parent the old reference means nothing, so it is just
    // recorded anew.
    if (parentLineage == _syncedParentLineage) {
        Vector2 shift = reference - _syncedReference;
        if (shift.x != 0 || shift.y != 0) {
            transform().localPosition.x += shift.x;
            transform().localPosition.y += shift.y;
        }
    }
    _syncedParentLineage = parentLineage;
    _syncedReference = reference;
}

void RectTransform::SyncAncestry() {
    std::vector<RectTransform*> chain;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) chain.push_back(rt);
    const RectTransform* above = nullptr;
    UiRect aboveRect;
    // Runs from the root down so that each step can reuse the rectangle just computed instead of
    // climbing again through rect(). A plain object in between makes the parent null, and then the
    // rectangle passed on is not read.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        RectTransform* rt = *it;
        const RectTransform* parent = ParentRect(*rt);
        const UiRect parentRect = parent == above ? aboveRect : (parent ? parent->rect() : UiRect{});
        rt->SyncUnder(parent, parentRect);
        above = rt;
        aboveRect = rt->RectUnder(parent, parentRect);
    }
}

Vector2 RectTransform::anchoredPosition() {
    // Brings _syncedReference up to date first; otherwise the subtraction would use a reference
    // from before a resize or anchor change.
    Sync();
    const Vector3& p = transform().localPosition;
    return Vector2(p.x, p.y) - _syncedReference;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Sync();
    transform().localPosition.x = _syncedReference.x + p.x;
    transform().localPosition.y = _syncedReference.y + p.y;
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // The reference is now the parent's point at this element's pivot fractions, so a zero offset
    // covers the parent exactly whatever the pivot.
    SetAnchoredPosition({0, 0});
}

// The inverse of size() for one axis: with a parent 400 wide and anchors 0 to 0.5, asking for 250
// stores 250 - 200 = 50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const RectTransform* parent = ParentRect(*this);
    float parentSize = parent ? parent->size()[axis] : 0;
    sizeDelta[axis] = newSize - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) {
    // Must come before the matrix is read, as it may move this element and its ancestors.
    SyncAncestry();
    UiRect r = rect();
    glm::mat4 m = transform().localToWorldMatrix();
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i)
        out[i] = Vector3(m * glm::vec4(local[i], 0, 1));
}

UiRect RectTransform::WorldRect() {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, Vector2(c[i]));
        hi = glm::max(hi, Vector2(c[i]));
    }
    return UiRect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 p) {
    SyncAncestry();
    // Screen elements stay in planes facing the screen, so the plane's 2D affine map is enough.
    glm::mat4 m = transform().localToWorldMatrix();
    // Solves a * x + b * y = p - t for the local point. With scale 2, t at (10, 10) and p at (30,
    // 50), the determinant is 4 and the local point is (10, 20). A determinant near zero has no
    // usable inverse, so it is refused before the division.
    Vector2 a(m[0]), b(m[1]), t(m[3]);
    float det = a.x * b.y - b.x * a.y;
    if (std::fabs(det) < 1e-12f) return false;
    Vector2 d = p - t;
    Vector2 local((d.x * b.y - b.x * d.y) / det, (a.x * d.y - d.x * a.y) / det);
    return rect().Contains(local);
}
