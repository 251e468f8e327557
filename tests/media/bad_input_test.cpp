// The sound parameter file and the reward pictures, fed every seed of their fuzz programs and
// every input that once broke them.
#include "media_fixture.h"

#include "support/bad_input.h"

namespace {

class BadMediaInput : public MediaTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadMediaInput, EveryKeptInputComesThroughSane) {
    ASSERT_GE(bad_input_files(GetParam()).size(), 3u) << "the seeds are missing";
    EXPECT_EQ(replay_bad_input(GetParam()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Readers, BadMediaInput, testing::Values("sound_parameters", "reward_picture"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
