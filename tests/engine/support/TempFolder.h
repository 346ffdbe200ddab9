#pragma once
// A folder of the test's own, made fresh under the system's temporary folder and removed with
// everything in it when the test is done, so two test runs at once never share a file and none is
// left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder";
    }
    ~TempFolder() {
        std::error_code ec;
        if (path_.empty()) return;
        // A test that made the folder unwritable must not leave it behind.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // `name` inside the folder, holding `text`; its path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string p = file(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    std::string path_;
};

// One folder for the whole test program, removed when it exits; with a trailing '/'.
inline const std::string& scratchDir() {
    static const TempFolder folder;
    static const std::string dir = folder.path() + "/";
    return dir;
}

}  // namespace testing_support
