/*
 * Turns a component's listed fields into JSON text by walking them with a visitor. Simple values
 * become text at once, while lists and groups are built on a stack and handed to their parent when
 * they close. Get runs the same full walk as All and then picks one name, so both give identical
 * text for a field.
 */
#include "platform/core/FieldText.h"

#include <charconv>
#include <cmath>

#include "platform/core/GameObject.h"

std::string FieldText::Quote(std::string_view s) {
    std::string out = "\"";
    // Unsigned, so that bytes of multi-byte characters are not taken for negative values below
    // 0x20; they pass through unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (ch < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    return out + "\"";
}

std::string FieldText::Number(double v) {
    // JSON has no literal for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices; to_chars
    // writes no terminator, hence the explicit end pointer below.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {
// Only reads the values, though the visitor interface hands them over as mutable references.
class JsonVisitor : public FieldVisitor {
public:
    // Finished top-level fields, in the order visited.
    std::vector<std::pair<std::string, std::string>> fields;

    void Field(const char* n, bool& v) override { Put(n, v ? "true" : "false"); }
    void Field(const char* n, int& v) override { Put(n, std::to_string(v)); }
    void Field(const char* n, float& v) override { Put(n, FieldText::Number(v)); }
    void Field(const char* n, double& v) override { Put(n, FieldText::Number(v)); }
    void Field(const char* n, std::string& v) override { Put(n, FieldText::Quote(v)); }
    void Field(const char* n, Vector2& v) override { Put(n, Arr({v.x, v.y})); }
    void Field(const char* n, Vector3& v) override { Put(n, Arr({v.x, v.y, v.z})); }
    void Field(const char* n, Quaternion& v) override { Put(n, Arr({v.x, v.y, v.z, v.w})); }
    void Field(const char* n, Color& v) override { Put(n, Arr({v.r, v.g, v.b, v.a})); }
    void Field(const char* n, RefBase& r) override {
        Object* o = r.GetObject();
        if (!o) return Put(n, "null");
        // A component is not a GameObject, so the two casts tell the targets apart: an object
        // reads as "Shop/Door", a component on it as "Shop/Door:VirtualCamera".
        if (auto* g = dynamic_cast<GameObject*>(o)) return Put(n, FieldText::Quote(g->Path()));
        if (auto* c = dynamic_cast<Component*>(o))
            return Put(n, FieldText::Quote(c->gameObject().Path() + ":" + c->TypeName()));
        Put(n, "null");
    }
    void BeginList(const char* n, size_t) override { Open(n, '['); }
    void EndList() override { Close(']'); }
    void BeginGroup(const char* n) override { Open(n, '{'); }
    void EndGroup() override { Close('}'); }

private:
    // A list or group still open: its name in the parent, the text so far, and whether entries
    // need keys.
    struct Frame {
        std::string name, text;
        bool object, first = true;
    };
    std::vector<Frame> _stack;

    static std::string Arr(std::initializer_list<double> vs) {
        std::string s = "[";
        // A size above 1 means that a number already follows the bracket, so a comma is due.
        for (double v : vs)
            s += (s.size() > 1 ? "," : "") + FieldText::Number(v);
        return s + "]";
    }
    // Single exit for finished values: to the result when nothing is open, otherwise into the
    // innermost open list or group.
    void Put(const char* n, const std::string& value) {
        if (_stack.empty()) {
            fields.emplace_back(n, value);
            return;
        }
        Frame& f = _stack.back();
        if (!f.first) f.text += ",";
        f.first = false;
        // List elements arrive with an empty name, and JSON arrays take no keys.
        if (f.object) f.text += FieldText::Quote(n) + ":";
        f.text += value;
    }
    void Open(const char* n, char bracket) {
        _stack.push_back(Frame{n, std::string(1, bracket), bracket == '{'});
    }
    void Close(char bracket) {
        // The frame must leave the stack before Put, so that the text lands in the parent. A list
        // of 1 and 2 grows as "[", "[1", "[1,2" and is stored as "[1,2]".
        Frame f = std::move(_stack.back());
        _stack.pop_back();
        Put(f.name.c_str(), f.text + bracket);
    }
};
} // namespace

std::vector<std::pair<std::string, std::string>> FieldText::All(Component& c) {
    JsonVisitor v;
    c.VisitFields(v);
    return std::move(v.fields);
}

std::optional<std::string> FieldText::Get(Component& c, std::string_view field) {
    for (auto& [name, value] : All(c))
        if (name == field) return value;
    return std::nullopt;
}
