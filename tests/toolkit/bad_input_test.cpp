// The toolkit's readers of outside text and files, fed every seed of their fuzz programs and
// every input that once broke them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bad_input.h"
#include "toolkit/testing.h"

namespace {

class BadInput : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override { testing_reset(); }
};

TEST_P(BadInput, EveryKeptInputComesThroughSane) {
    ASSERT_GE(bad_input_files(GetParam()).size(), 3u) << "the seeds are missing";
    EXPECT_EQ(replay_bad_input(GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Readers, BadInput,
                         testing::Values("typed_line", "key_list", "form_markup", "bmp_image", "picture", "wav_file"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
