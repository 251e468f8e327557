#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "toolkit/testing.h"
#include "toolkit/toolkit.h"
#include "support/file_bytes.h"

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        // One file per test: ctest runs the tests of this program side by side.
        path = ::testing::TempDir() + "zifflor_files_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    void write_raw(const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string read_raw() { return file_bytes(path); }
    // Every line file_read_line gives with a buffer of n characters, up to the end.
    std::vector<std::string> lines(int n) {
        std::vector<std::string> result;
        TextFile* file = file_open(path.c_str(), "r");
        EXPECT_NE(file, nullptr);
        if (!file) return result;
        std::vector<char> buffer(static_cast<size_t>(n) + 8, 'x');
        while (file_read_line(buffer.data(), n, file)) result.emplace_back(buffer.data());
        file_close(file);
        return result;
    }

    std::string path;
};

TEST_F(Files, ReadLineLimitsDropsCarriageReturnsAndKeepsNewlines) {
    using Lines = std::vector<std::string>;
    struct Case { const char* content; int n; Lines expected; };
    const Case cases[] = {
        {"12\n3\n", 80, {"12\n", "3\n"}},
        {"12\r\n3\r\n", 80, {"12\n", "3\n"}},
        {"last line", 80, {"last line"}},
        {"abcdef\n", 3, {"ab", "cd", "ef", "\n"}},       // at most n - 1 characters
        {"ab\r\r\ncd", 3, {"ab", "\n", "cd"}},             // "\r" neither stored nor counted
        {"\n\n", 80, {"\n", "\n"}},
        {"", 80, {}},
        {"\r\r", 80, {}},
        {"abc", 1, {}},                                    // no room for a character
    };
    for (const Case& c : cases) {
        write_raw(c.content);
        EXPECT_EQ(lines(c.n), c.expected) << '"' << c.content << "\" n=" << c.n;
    }
}

TEST_F(Files, OpenKnowsOnlyReadAndCreate) {
    EXPECT_EQ(file_open(path.c_str(), "r"), nullptr);  // missing
    for (const char* mode : {"a", "w", "rw", "", "r+"}) EXPECT_EQ(file_open(path.c_str(), mode), nullptr) << mode;
    EXPECT_EQ(file_open((::testing::TempDir() + "no/such/folder/x.txt").c_str(), "w+b"), nullptr);
}

// A FIFO or a device in place of a game file would hold the opening up until someone writes to
// it; every reader takes it as missing instead, and at once.
TEST_F(Files, EveryReaderTakesWhatIsNoRegularFileAsMissing) {
    const std::string fifo = ::testing::TempDir() + "zifflor_files_fifo.bmp";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero"), ::testing::TempDir()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file_open(name.c_str(), "r"), nullptr);
        ImageBuffer buffer;
        EXPECT_FALSE(load_image(buffer, "ausgabegrafik1,load=%s", name.c_str()));
        PictureReader reader;
        EXPECT_FALSE(open_picture(reader, "%s", name.c_str()));
        EXPECT_EQ(reader.width, -1);
    }
    ::unlink(fifo.c_str());
}

TEST_F(Files, PrintCreatesOrEmptiesTheFileAndCountsCharacters) {
    write_raw("old content that must go\n");
    TextFile* file = file_open(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file_print(file, "%d\n", 12), 3);
    EXPECT_EQ(file_print(file, "%s", ""), 0);
    EXPECT_EQ(file_print(file, "%3d|%s\n", 7, "x"), 6);
    file_close(file);
    EXPECT_EQ(read_raw(), "12\n  7|x\n");
}

// Writes "12345\n" over the test's file in a child process whose files may not grow beyond a
// few bytes, as on a full disk: 1 when the close said the file is complete, 0 when not.
int write_on_a_full_disk(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit few_bytes{4, 4};
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &few_bytes) != 0) _exit(2);
        TextFile* file = file_open(path.c_str(), "w+b");
        if (!file) _exit(3);
        file_print(file, "12345\n");
        _exit(file_close(file) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 4;
    return WEXITSTATUS(status);
}

// The names in the test's folder that begin with the test file's name, the file itself aside.
std::vector<std::string> leftovers(const std::string& path) {
    std::vector<std::string> names;
    const std::filesystem::path file(path);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != file.filename().string() && name.starts_with(file.filename().string())) names.push_back(name);
    }
    return names;
}

TEST_F(Files, AWrittenFileIsWholeOrTheOldOneStays) {
    write_raw("old\n");
    TextFile* file = file_open(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    file_print(file, "%d\n", 5);
    EXPECT_EQ(read_raw(), "old\n") << "nothing reaches the file before it is closed";
    EXPECT_TRUE(file_close(file));
    EXPECT_EQ(read_raw(), "5\n");
    EXPECT_EQ(write_on_a_full_disk(path), 0);
    EXPECT_EQ(read_raw(), "5\n");
    EXPECT_EQ(leftovers(path), std::vector<std::string>{});
    EXPECT_FALSE(file_close(nullptr));
}

// A device, a FIFO (which would wait for a reader for good) or a folder is never written to.
TEST_F(Files, OnlyARegularFileOrNoneYetIsOpenedForWriting) {
    const std::string fifo = path + ".fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, std::string("/dev/full"), ::testing::TempDir()})
        EXPECT_EQ(file_open(name.c_str(), "w+b"), nullptr) << name;
    ::unlink(fifo.c_str());
}

}  // namespace
