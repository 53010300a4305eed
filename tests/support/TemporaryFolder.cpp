/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * owner.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace zanderly {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zanderly-test-XXXXXX";
    // Replaces the X's in place, hence the writable string.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("A temporary folder cannot be made");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace zanderly
