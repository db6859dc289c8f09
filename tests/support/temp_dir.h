#pragma once

#include <string>
#include <string_view>

namespace torqlet::testing {

// A fresh directory under the system's temporary folder, removed with everything in it when the
// object goes. Paths are native.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() joined with a relative name ("data/handling.cfg"), native.
    std::string File(std::string_view relative) const;
    // Writes the bytes to the relative name, creating folders on the way; returns the path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    std::string Read(std::string_view relative) const;

  private:
    std::string path_;
};

// Reads a whole file as bytes ("" when missing).
std::string ReadBytes(const std::string& path);

}  // namespace torqlet::testing
