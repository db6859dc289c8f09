/*
 * TempDir creates a uniquely named directory when constructed and deletes it with its contents
 * when destroyed. File maps relative names to native paths inside it, and Write and Read both go
 * through File.
 */
#include "support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace torqlet::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The steady clock count and a process-wide counter together keep names apart, even for two
    // directories made in the same tick.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path dir = fs::temp_directory_path() /
                   ("torqlet-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    path_ = dir.string();
}

TempDir::~TempDir() {
    std::error_code error;
    // Tests may leave read-only files behind; make them removable first.
    for (auto& entry : fs::recursive_directory_iterator(path_, error)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::string TempDir::File(std::string_view relative) const {
    // make_preferred turns '/' in the relative name into the native separator.
    return (fs::path(path_) / fs::path(std::string(relative)).make_preferred()).string();
}

std::string TempDir::Write(std::string_view relative, std::string_view bytes) const {
    const std::string path = File(relative);
    fs::create_directories(fs::path(path).parent_path());
    // The binary mode writes the bytes without newline conversion, and trunc replaces any existing
    // content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempDir::Read(std::string_view relative) const {
    return ReadBytes(File(relative));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace torqlet::testing
