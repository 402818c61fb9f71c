#pragma once
// Reading authored JSON with errors that name the file, the field and what was expected. Only the
// content loaders include this (it brings in the JSON library).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What a loader throws inside itself; the loader's entry point turns it into its error message.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentNode {
public:
    ContentNode(const nlohmann::json& j, std::string file, std::string path)
        : _j(&j), _file(std::move(file)), _path(std::move(path)) {}

    // Reads and parses a whole file; a missing or malformed file is a ContentError.
    static nlohmann::json ReadFile(const std::filesystem::path& file, const std::string& shownName);

    bool Has(const std::string& key) const { return _j->is_object() && _j->contains(key); }
    // A required member of an object.
    ContentNode operator[](const std::string& key) const;
    ContentNode At(size_t i) const;
    size_t Size() const;
    std::vector<ContentNode> Items() const; // an array's elements

    std::string String() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string String(const std::string& key, const std::string& def) const;
    int Int(const std::string& key, int def) const;
    float Float(const std::string& key, float def) const;
    bool Bool(const std::string& key, bool def) const;
    // One of the given words.
    std::string OneOf(const std::vector<std::string>& words) const;

    [[noreturn]] void Fail(const std::string& expected) const;
    const std::string& Path() const { return _path; }
    const std::string& File() const { return _file; }
    const nlohmann::json& Json() const { return *_j; }

private:
    const nlohmann::json* _j;
    std::string _file, _path;
};
