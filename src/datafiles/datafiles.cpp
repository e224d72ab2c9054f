/*
 * Finds the program's data files on Linux. The user folder comes from XDG_DATA_HOME or HOME, and
 * the shipped folder from the executable's path as read through /proc/self/exe. A lookup tries the
 * bare name first, then each set folder in order. One process-wide DataFolders, built empty on
 * first use and replaced by SetSearchFolders, holds the folders that SearchFolders hands to
 * lookups.
 */
#include "datafiles/datafiles.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

DataFolders& Folders() {
    static DataFolders folders;
    return folders;
}

} // namespace

bool HoldsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string UserDataFolder(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome))
        return (std::filesystem::path(xdgDataHome) / "quillmar").string();
    if (IsAbsolute(home))
        return (std::filesystem::path(home) / ".local/share/quillmar").string();
    return {};
}

std::string ShippedDataFolder(const std::string& executable) {
    if (executable.empty())
        return {};
    const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
    // For /usr/bin/quillmar, folder is /usr/bin and shared is /usr/share/quillmar.
    const std::filesystem::path shared = folder.parent_path() / "share/quillmar";
    std::error_code failed;
    // An error while checking counts as no such folder, so the program's own folder is used.
    if (std::filesystem::is_directory(shared, failed))
        return shared.lexically_normal().string();
    return folder.string();
}

DataFolders ProgramDataFolders() {
    std::error_code failed;
    // If the link cannot be read, `failed` is set and the shipped folder is left empty.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    return {UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
            failed ? std::string() : ShippedDataFolder(executable.string())};
}

std::vector<std::string> DataPlaces(const DataFolders& folders) {
    std::error_code failed;
    // If the current folder cannot be read, the first place is an empty string.
    std::vector<std::string> places{std::filesystem::current_path(failed).string()};
    for (const std::string* folder : {&folders.User, &folders.Shipped})
        if (!folder->empty())
            places.push_back(*folder);
    return places;
}

std::string FindDataFile(const std::string& bareName, const DataFolders& folders) {
    // With no folders set, the name is returned unchanged without checking the disk.
    if (bareName.empty() || (folders.User.empty() && folders.Shipped.empty()) || HoldsRegularFile(bareName))
        return bareName;
    for (const std::string* folder : {&folders.User, &folders.Shipped}) {
        if (folder->empty())
            continue;
        std::string path = (std::filesystem::path(*folder) / bareName).string();
        if (HoldsRegularFile(path))
            return path;
    }
    return bareName;
}

const DataFolders& SearchFolders() {
    return Folders();
}

void SetSearchFolders(DataFolders folders) {
    Folders() = std::move(folders);
}
