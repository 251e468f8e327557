// The toolkit's readers of outside text and files, fed every seed of their fuzz programs and
// every input that once broke them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bad_input.h"
#include "toolkit/testing.h"

namespace {

namespace fs = std::filesystem;

class BadInput : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        testing_reset();
        old_folder = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "zifflor-bad-input-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(old_folder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        testing_reset();
    }
    fs::path old_folder;
    fs::path folder;
};

TEST_P(BadInput, EveryKeptInputComesThroughSane) {
    ASSERT_GE(bad_input_files(GetParam()).size(), 3u) << "the seeds are missing";
    EXPECT_EQ(replay_bad_input(GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Readers, BadInput,
                         testing::Values("typed_line", "key_list", "form_markup", "bmp_image", "picture"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
