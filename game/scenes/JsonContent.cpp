/*
 * Reads JSON strictly: the typed accessors check a value before taking it and throw a ContentError
 * with the file name and a path such as rows[2].width. Nodes point into the parsed document and do
 * not copy it, so the document from ReadFile must outlive them. Each step down extends the path
 * that Fail later prints.
 */
#include "game/scenes/JsonContent.h"

#include <fstream>
#include <sstream>

nlohmann::json ContentNode::ReadFile(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file);
    if (!in) throw ContentError(shownName + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(shownName + ": not valid JSON: " + e.what());
    }
}

void ContentNode::Fail(const std::string& expected) const {
    std::string found = _j->dump();
    // Long values are cut to 57 characters plus three dots, 60 in all, so the message stays
    // readable.
    if (found.size() > 60) found = found.substr(0, 57) + "...";
    throw ContentError(_file + ": " + (_path.empty() ? "top level" : _path) + ": expected " + expected +
                       ", found " + found);
}

ContentNode ContentNode::operator[](const std::string& key) const {
    if (!_j->is_object()) Fail("an object with \"" + key + "\"");
    auto it = _j->find(key);
    // Not routed through Fail, which would print the whole enclosing object.
    if (it == _j->end())
        throw ContentError(_file + ": " + (_path.empty() ? "" : _path + ".") + key + ": missing");
    return ContentNode(*it, _file, _path.empty() ? key : _path + "." + key);
}

ContentNode ContentNode::At(size_t i) const {
    if (!_j->is_array() || i >= _j->size()) Fail("a list with an element " + std::to_string(i));
    return ContentNode((*_j)[i], _file, _path + "[" + std::to_string(i) + "]");
}

size_t ContentNode::Size() const {
    if (!_j->is_array()) Fail("a list");
    return _j->size();
}

std::vector<ContentNode> ContentNode::Items() const {
    std::vector<ContentNode> out;
    for (size_t i = 0, n = Size(); i < n; ++i)
        out.push_back(At(i));
    return out;
}

std::string ContentNode::String() const {
    if (!_j->is_string()) Fail("a string");
    return _j->get<std::string>();
}

int ContentNode::Int() const {
    if (!_j->is_number_integer()) Fail("a whole number");
    // Read as long long first, so that 3000000000 is rejected below and not wrapped into an int.
    auto v = _j->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) Fail("a 32-bit whole number");
    return static_cast<int>(v);
}

float ContentNode::Float() const {
    // Whole numbers are accepted too: 3 reads as 3.0.
    if (!_j->is_number()) Fail("a number");
    return _j->get<float>();
}

bool ContentNode::Bool() const {
    if (!_j->is_boolean()) Fail("true or false");
    return _j->get<bool>();
}

std::string ContentNode::String(const std::string& key, const std::string& def) const {
    // The default covers an absent key only; a key with a value of the wrong type still fails.
    return Has(key) ? (*this)[key].String() : def;
}
int ContentNode::Int(const std::string& key, int def) const {
    return Has(key) ? (*this)[key].Int() : def;
}
float ContentNode::Float(const std::string& key, float def) const {
    return Has(key) ? (*this)[key].Float() : def;
}
bool ContentNode::Bool(const std::string& key, bool def) const {
    return Has(key) ? (*this)[key].Bool() : def;
}

std::string ContentNode::OneOf(const std::vector<std::string>& words) const {
    std::string s = _j->is_string() ? _j->get<std::string>() : "";
    for (auto& w : words)
        if (w == s) return s;
    std::string list;
    // Joins the words as a sentence would: a, b and c become "a, b or c".
    for (size_t i = 0; i < words.size(); ++i)
        list += (i ? (i + 1 == words.size() ? " or " : ", ") : "") + words[i];
    Fail(list);
}
