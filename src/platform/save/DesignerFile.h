#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// One designer asset file: a JSON object whose fields are read one by one into values that
// already hold their defaults. A file that cannot be read, or a field that is missing or out
// of its range, is logged naming the file and the field, and the default stays.
class DesignerFile {
public:
    explicit DesignerFile(std::filesystem::path file);

    bool IsLoaded() const { return json_.is_object(); }
    const std::filesystem::path& file() const { return file_; }

    // A finite number within [min, max].
    void Number(const char* field, float& value, float min, float max) const;
    // A whole number within [min, max].
    void Integer(const char* field, int& value, int min, int max) const;
    // A text that is not empty.
    void Text(const char* field, std::string& value) const;

private:
    const nlohmann::ordered_json* Find(const char* field) const;
    void LogFallback(const char* field, const std::string& problem) const;

    std::filesystem::path file_;
    nlohmann::ordered_json json_;
};

}  // namespace platform
