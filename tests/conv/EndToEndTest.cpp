// The built program, run through the shell with files for its standard streams.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ConvEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarnwick-conv-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // arguments are given to the shell as they are; quote what needs quoting.
    ProgramRun Run(const std::string& arguments, const std::string& input = "") {
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        const std::string command = "LC_ALL=C '" TARNWICK_CONV_EXECUTABLE "' " + arguments + " <'" +
                                    (dir_ / "in").string() + "' >'" + (dir_ / "out").string() +
                                    "' 2>'" + (dir_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        ProgramRun run;
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = ReadFile(dir_ / "out");
        run.Err = ReadFile(dir_ / "err");
        return run;
    }

private:
    fs::path dir_;
};

bool HasLineEndingWith(const std::string& text, const std::string& ending) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() >= ending.size() && line.ends_with(" " + ending)) {
            return true;
        }
    }
    return false;
}

TEST_F(ConvEndToEndTest, PrintsEveryNotationOfAnAddress) {
    const ProgramRun run = Run("0xC0A8012D");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.starts_with("0xC0A8012D: read as hexadecimal\n"));
    for (const char* text :
         {"0xC0A8012D", "0C0A8012DH", "$C0A8012D", "&HC0A8012D", "192.168.1.45", "030052000455",
          "30052000455Q", "&O30052000455", "r--r-xr-x", "3,232,235,821", "-1,062,731,475"}) {
        EXPECT_TRUE(HasLineEndingWith(run.Out, text)) << text;
    }
}

TEST_F(ConvEndToEndTest, ReadsStandardInputWhenGivenNoValue) {
    const ProgramRun run = Run("--to c,ip", "192.168.1.45\n\njunk\n-1\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "0xC0A8012D\n192.168.1.45\n0x00000000\n0.0.0.0\n0xFFFFFFFF\n"
                       "255.255.255.255\n");
    EXPECT_EQ(run.Err, "tarnwick-conv: \"junk\" has no digit to read as unsigned decimal; it "
                       "reads as 0\n");
}

TEST_F(ConvEndToEndTest, UnknownOptionExitsWithStatusTwo) {
    const ProgramRun run = Run("--to c -x 42");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("tarnwick-conv: unknown option '-x'\nusage: tarnwick-conv "))
        << run.Err;
}

TEST_F(ConvEndToEndTest, HelpAndVersion) {
    const ProgramRun help = Run("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("usage: tarnwick-conv ")) << help.Out;
    EXPECT_NE(help.Out.find("--to LIST"), std::string::npos);

    const ProgramRun version = Run("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "tarnwick-conv " TARNWICK_VERSION "\n");
    EXPECT_EQ(version.Out, "tarnwick-conv 1.0.4.186\n");
}

} // namespace
