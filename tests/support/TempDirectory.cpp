/*
 * Makes a uniquely named directory on construction and deletes it on destruction.
 */
#include "support/TempDirectory.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>


TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "splashrun-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the string itself becomes the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp directory from " + pattern);
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // A test may have removed its own access, which would block deletion; errors are dropped
    // because a destructor must not throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
}
