/*
 * Gives code that knows nothing of a component's class a way to read and change its listed fields.
 * The macros at the end generate a VisitFields method that calls VisitField once for each listed
 * name; VisitField chooses by static type how the value is presented, recursing into containers
 * and nested structs; the FieldVisitor decides what to do with it. Values go by mutable reference,
 * so one walk can serve for printing as well as for rewriting. Base class fields come first, and
 * the order of the list is the order of the visit.
 */
#pragma once
// Each component lists its fields once, with CS_COMPONENT. From that one list come the copy with
// remapped references (Instantiate), the testers' inspector and the scenario runner's field query.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Component;

// Sees each listed field by name. Enums are seen as ints; lists as BeginList, the elements, EndList.
class FieldVisitor {
public:
    // Every overload is pure, so a new value type added here must be handled by each concrete
    // visitor before it compiles.
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, double& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Quaternion& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    // Receives every Ref<T> through its common base, so a visitor needs no knowledge of T.
    virtual void Field(const char* name, RefBase& v) = 0;
    // The count is passed by value: a visitor can change elements but cannot resize the list.
    // Elements that follow carry an empty name.
    virtual void BeginList(const char* name, size_t count) = 0;
    virtual void EndList() = 0;
    // A nested struct with its own field list.
    virtual void BeginGroup(const char* name) = 0;
    // Begin and end calls nest strictly, so a visitor may track its depth with a stack.
    virtual void EndGroup() = 0;
};

// A visitor that ignores everything but references: the base of remapping and reference scans.
class RefFieldVisitor : public FieldVisitor {
public:
    // The RefBase overload is left pure, so a derived visitor must supply it. Declaring that one
    // overload hides these by name in the derived class, but calls made through FieldVisitor&
    // still reach them.
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vector2&) override {}
    void Field(const char*, Vector3&) override {}
    void Field(const char*, Quaternion&) override {}
    void Field(const char*, Color&) override {}
    // Ignoring the brackets does not skip the contents: VisitField still walks the elements, so
    // references inside lists and groups are seen.
    void BeginList(const char*, size_t) override {}
    void EndList() override {}
    void BeginGroup(const char*) override {}
    void EndGroup() override {}
};

// Picks out std::vector with any allocator; other containers are not treated as lists.
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept HasFieldList = requires(T& t, FieldVisitor& v) {
    // Only asks whether the call compiles, so a hand-written VisitFields qualifies as well as one
    // from CS_FIELDS.
    t.VisitFields(v);
};

// Visits one field of any supported type: the visitor's own types, enums, Ref<T>, vectors of these,
// fixed arrays and nested structs that declare CS_FIELDS.
template <class T> void VisitField(FieldVisitor& v, const char* name, T& field) {
    // The branches are tried in order at compile time and only the matching one is instantiated,
    // so a type needs to support just its own branch.
    if constexpr (std::is_enum_v<T>) {
        // An enum cannot bind to int&, so a copy is visited and then written back, which keeps any
        // change the visitor made.
        int i = static_cast<int>(field);
        v.Field(name, i);
        field = static_cast<T>(i);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        // The explicit cast selects the RefBase overload and keeps references from being treated
        // as nested structs.
        v.Field(name, static_cast<RefBase&>(field));
    } else if constexpr (IsVector<T>::value) {
        // The elements of vector<bool> are proxies, not real bools, so none can bind to bool&;
        // each is copied out, visited and stored back.
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            v.BeginList(name, field.size());
            for (size_t i = 0; i < field.size(); ++i) {
                bool b = field[i];
                v.Field("", b);
                field[i] = b;
            }
            v.EndList();
        } else {
            v.BeginList(name, field.size());
            // Elements are taken by reference so that changes reach the vector. The recursion
            // handles vectors of vectors, of enums or of structs.
            for (auto& e : field)
                VisitField(v, "", e);
            v.EndList();
        }
    } else if constexpr (std::is_array_v<T>) {
        // The length comes from the type: an int[3] reports 3 and then visits three unnamed
        // elements.
        v.BeginList(name, std::extent_v<T>);
        for (auto& e : field)
            VisitField(v, "", e);
        v.EndList();
    } else if constexpr (HasFieldList<T>) {
        // Comes after the reference and vector tests, so those types keep their own treatment even
        // if they have a VisitFields.
        v.BeginGroup(name);
        field.VisitFields(v);
        v.EndGroup();
    } else {
        // What remains must match one of the visitor's overloads exactly. An unsigned field fails
        // to compile here, since it cannot bind to int&.
        v.Field(name, field);
    }
}

// Preprocessor iteration over a field list (C++20 __VA_OPT__; up to 256 entries).
#define CS_PARENS ()
// The preprocessor does not expand a macro again inside its own expansion, so the loop advances by
// repeated scanning. Each level wraps its argument in four calls of the level below, which makes 4
// x 4 x 4 x 4 = 256 calls of CS_EXPAND1.
#define CS_EXPAND(...) CS_EXPAND4(CS_EXPAND4(CS_EXPAND4(CS_EXPAND4(__VA_ARGS__))))
#define CS_EXPAND4(...) CS_EXPAND3(CS_EXPAND3(CS_EXPAND3(CS_EXPAND3(__VA_ARGS__))))
#define CS_EXPAND3(...) CS_EXPAND2(CS_EXPAND2(CS_EXPAND2(CS_EXPAND2(__VA_ARGS__))))
#define CS_EXPAND2(...) CS_EXPAND1(CS_EXPAND1(CS_EXPAND1(CS_EXPAND1(__VA_ARGS__))))
// The bottom level changes nothing; passing the text through it is what causes another scan.
#define CS_EXPAND1(...) __VA_ARGS__
// An empty list expands to nothing, so a component without fields of its own still gets a valid
// VisitFields.
#define CS_FOR_EACH(macro, ...) __VA_OPT__(CS_EXPAND(CS_FOR_EACH_HELPER(macro, __VA_ARGS__)))
// Handles one entry and, if more remain, leaves CS_FOR_EACH_AGAIN apart from its parentheses. The
// name is therefore not called in this scan; the next one joins them and continues with the rest.
#define CS_FOR_EACH_HELPER(macro, a1, ...)                                                                   \
    macro(a1) __VA_OPT__(CS_FOR_EACH_AGAIN CS_PARENS(macro, __VA_ARGS__))
// Names the helper without calling it, so the arguments left behind it start the next round.
#define CS_FOR_EACH_AGAIN() CS_FOR_EACH_HELPER
// Relies on the visitor parameter of the surrounding VisitFields being called v. A list of a, b
// becomes VisitField(v, "a", a); VisitField(v, "b", b); so renaming a member also renames the
// field that visitors see.
#define CS_VISIT_ONE(f) VisitField(v, #f, f);

// For plain structs held in component fields: CS_FIELDS(a, b, c).
#define CS_FIELDS(...)                                                                                       \
    void VisitFields(FieldVisitor& v) {                                                                      \
        CS_FOR_EACH(CS_VISIT_ONE, __VA_ARGS__)                                                               \
    }

// In the body of every concrete component: CS_COMPONENT(ThisClass, BaseClass, field, field, ...).
// The base's fields are visited first. A component class must be copyable (Instantiate copies it).
#define CS_COMPONENT(Class, Base, ...)                                                                       \
public:                                                                                                      \
    static constexpr const char* StaticTypeName() {                                                          \
        return #Class;                                                                                       \
    }                                                                                                        \
    const char* TypeName() const override {                                                                  \
        return #Class;                                                                                       \
    }                                                                                                        \
    bool IsOfTypeName(std::string_view n) const override {                                                   \
        return n == #Class || Base::IsOfTypeName(n);                                                         \
    }                                                                                                        \
    std::unique_ptr<Component> CloneComponent() const override {                                             \
        return std::make_unique<Class>(*this);                                                               \
    }                                                                                                        \
    void VisitFields(FieldVisitor& v) override {                                                             \
        Base::VisitFields(v);                                                                                \
        CS_FOR_EACH(CS_VISIT_ONE, __VA_ARGS__)                                                               \
    }                                                                                                        \
                                                                                                             \
private:

// For abstract component bases that other components derive from: lists fields but cannot be cloned.
#define CS_ABSTRACT_COMPONENT(Class, Base, ...)                                                              \
public:                                                                                                      \
    const char* TypeName() const override {                                                                  \
        return #Class;                                                                                       \
    }                                                                                                        \
    bool IsOfTypeName(std::string_view n) const override {                                                   \
        return n == #Class || Base::IsOfTypeName(n);                                                         \
    }                                                                                                        \
    void VisitFields(FieldVisitor& v) override {                                                             \
        Base::VisitFields(v);                                                                                \
        CS_FOR_EACH(CS_VISIT_ONE, __VA_ARGS__)                                                               \
    }                                                                                                        \
                                                                                                             \
private:
