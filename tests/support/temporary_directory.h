// A fresh temporary folder made the current directory for one test, as the program reads its chart
// files from its current directory; the previous one is put back and the folder removed after.
#pragma once

#include <filesystem>
#include <string>

class TemporaryCurrentDirectory {
public:
    explicit TemporaryCurrentDirectory(const std::string& prefix = "quillmar-test");
    ~TemporaryCurrentDirectory();
    TemporaryCurrentDirectory(const TemporaryCurrentDirectory&) = delete;
    TemporaryCurrentDirectory& operator=(const TemporaryCurrentDirectory&) = delete;

    const std::filesystem::path& Path() const { return directory_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};
