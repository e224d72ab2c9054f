/*
 * Makes a uniquely named folder in the system temporary directory and makes it current, after
 * remembering the previous current directory. The destructor goes back, restores the owner's
 * rights on the folder and removes it, ignoring every error.
 */
#include "temporary_directory.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

TemporaryCurrentDirectory::TemporaryCurrentDirectory(const std::string& prefix)
    : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the six X's over in place. On failure it throws before the current directory
    // changes.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    directory_ = pattern;
    std::filesystem::current_path(directory_);
}

TemporaryCurrentDirectory::~TemporaryCurrentDirectory() {
    // Errors are swallowed because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // A test may have taken the owner's rights away to make a file unreadable.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(directory_, ignored);
}
