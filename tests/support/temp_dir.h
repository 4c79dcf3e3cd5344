// A fresh folder under the system's temporary folder, removed again at the
// end of the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace skat::test {

class TempDir {
 public:
  TempDir() {
    std::random_device device;
    // The random number in the name keeps test programs that run at the same time in folders of
    // their own.
    path_ = std::filesystem::temp_directory_path() / ("skat-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    // A test may have taken away its own write permission on the folder, and remove_all could then
    // not delete what is inside. Errors are swallowed in both calls because a destructor must not
    // throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder at its own end while the first object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder with a trailing "/".
  std::string folder() const { return path_.string() + "/"; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// A missing file reads as an empty string, just like an empty one, so a test that must tell them
// apart has to check existence itself.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace skat::test
