#pragma once
// A component's listed fields as JSON text, for the scenario runner and the testers' inspector.
// References read as the target's object path, or null.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Component;

namespace FieldText {
// Each top-level field with its value as JSON, in the listed order (base class fields first).
std::vector<std::pair<std::string, std::string>> All(Component& c);
// One field's value as JSON; nullopt if the component lists no such field.
std::optional<std::string> Get(Component& c, std::string_view field);
// A string as a JSON string literal.
std::string Quote(std::string_view s);
// A float in the shortest form that reads back to the same value.
std::string Number(double v);
} // namespace FieldText
