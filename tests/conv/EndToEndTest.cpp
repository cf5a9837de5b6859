// The built program, run through the shell with files for its standard streams.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pty.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The test's environment, passed unchanged to the program started with posix_spawn.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The result of one run: Status holds the program's exit code, or -1 when it did not exit
// normally, and Out and Err hold everything it wrote to standard output and standard error.
struct ProgramRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Reads the whole file in binary mode, so carriage returns and bytes above 0x7F come back
// unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ConvEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name give each test in each test process its own
        // directory, so runs side by side do not share files.
        dir_ = fs::temp_directory_path() /
               ("tarnwick-conv-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // Removes the directory along with the in, out and err files of every run in the test.
    void TearDown() override { fs::remove_all(dir_); }

    const fs::path& Dir() const { return dir_; }

    // arguments are given to the shell as they are; quote what needs quoting.
    ProgramRun Run(const std::string& arguments, const std::string& input = "") {
        // The input file is written on every call, even when empty, so the redirection always
        // finds a file, and an empty input gives the program end-of-file at once.
        std::ofstream(dir_ / "in", std::ios::binary) << input;
        // LC_ALL=C fixes the locale, so notations that group digits do not depend on the
        // environment the test runs in; the paths are single-quoted for the shell.
        const std::string command = "LC_ALL=C '" TARNWICK_CONV_EXECUTABLE "' " + arguments + " <'" +
                                    (dir_ / "in").string() + "' >'" + (dir_ / "out").string() +
                                    "' 2>'" + (dir_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        ProgramRun run;
        // std::system returns the shell's wait status; the shell passes on the program's exit
        // code, which WEXITSTATUS extracts.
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
    // One hexadecimal value with no options prints a header line naming the reading, then one line
    // for each notation.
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

TEST_F(ConvEndToEndTest, AMixedListGivesTheGoodLinesAndStatusOne) {
    const ProgramRun run =
        Run("--to c,ip", "192.168.1.45\n\njunk\n-1\n4294967296\n0b101\r\n42 43\n");
    // A refused line sets the exit status to 1 but does not stop the run. The empty line prints
    // nothing and no error, "0b101\r" still reads as 5 despite its carriage return, and each
    // refused line gives one message on standard error.
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "0xC0A8012D\n192.168.1.45\n0xFFFFFFFF\n255.255.255.255\n0x00000005\n"
                       "0.0.0.5\n");
    EXPECT_EQ(run.Err, "tarnwick-conv: junk: is not a number in a known notation\n"
                       "tarnwick-conv: 4294967296: does not fit in 32 bits\n"
                       "tarnwick-conv: 42 43: is not a number in a known notation\n");

    // Values here come as arguments, with empty standard input; 1.5f is read as a float and
    // printed as its bit pattern.
    const ProgramRun good = Run("--to c 0b101 1.5f 0o17");
    EXPECT_EQ(good.Status, 0);
    EXPECT_EQ(good.Out, "0x00000005\n0x3FC00000\n0x0000000F\n");
    EXPECT_EQ(good.Err, "");
}

TEST_F(ConvEndToEndTest, JsonKeepsOneLineForEachInput) {
    // In JSON a refused input still gets its own line, with its text and the reason, between the
    // lines of the values around it, and the status is again 1.
    const ProgramRun run = Run("--json --to hex", "1\n2*3\n3\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, R"({"input":"1","read_as":"unsigned decimal","value":1,"hex":"00000001"})"
                       "\n"
                       R"({"input":"2*3","error":"is not a number in a known notation"})"
                       "\n"
                       R"({"input":"3","read_as":"unsigned decimal","value":3,"hex":"00000003"})"
                       "\n");
}

// The values the strict reading refuses, read as the window's paste reads them.
TEST_F(ConvEndToEndTest, LenientGivesThePasteReading) {
    // Lenient reading warns on standard error but exits with status 0. A leading 0 reads as octal,
    // so "0b101" is octal 101, which is 65. Digits past a full word are dropped, so 4294967296
    // becomes 429496729.
    const ProgramRun run = Run("--lenient --unsigned --to dec",
                               "4294967296\n0x123456789\n0b101\n10.1\n2*3\n42 43\n-1\njunk\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "429496729\n305419896\n65\n101\n23\n4243\n1\n0\n");
    EXPECT_EQ(run.Err,
              "tarnwick-conv: \"4294967296\" read as decimal 429496729; \"6\" not read: the word "
              "was full\n"
              "tarnwick-conv: \"0x123456789\" read as hexadecimal 12345678; \"9\" not read: "
              "the word was full\n"
              "tarnwick-conv: \"0b101\" read as octal 101; \"b\" ignored\n"
              "tarnwick-conv: \"10.1\" read as decimal 101; \".\" ignored\n"
              "tarnwick-conv: \"2*3\" read as decimal 23; \"*\" ignored\n"
              "tarnwick-conv: \"42 43\" read as decimal 4243; \" \" ignored\n"
              "tarnwick-conv: \"-1\" read as decimal 1; \"-\" ignored\n"
              "tarnwick-conv: \"junk\" has no digit to read as unsigned decimal; it reads as 0\n");
    // With -h the same word limit applies to hexadecimal: the ninth digit of 1FFFFFFFF is not
    // read, leaving 0x1FFFFFFF.
    EXPECT_EQ(Run("--lenient -h --to c 1FFFFFFFF").Out, "0x1FFFFFFF\n");
}

// Standard input on a pseudo-terminal, as when a person runs the program without values;
// standard output and error go to files.
TEST_F(ConvEndToEndTest, TheHintAppearsOnlyWhenStandardInputIsATerminal) {
    int terminal = -1;
    int typist = -1;
    // openpty gives the master side first, here typist, through which the test types, and the
    // slave side second, here terminal, which the program gets as its standard input.
    ASSERT_EQ(openpty(&typist, &terminal, nullptr, nullptr, nullptr), 0);
    const std::string out = (Dir() / "out").string();
    const std::string err = (Dir() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The slave becomes standard input; the child then closes both original descriptors, so its
    // only tie to the terminal is standard input.
    posix_spawn_file_actions_adddup2(&actions, terminal, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, typist);
    posix_spawn_file_actions_addclose(&actions, terminal);
    std::string program = TARNWICK_CONV_EXECUTABLE;
    std::string option = "-h";
    // posix_spawn takes non-const char pointers, hence the modifiable string copies.
    char* argv[] = {program.data(), option.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the slave is closed once the child has its own.
    close(terminal);
    // A line, then the end-of-file key at the start of the next line.
    const char typed[] = "ff\n\x04";
    // sizeof counts the array's closing NUL, so one is taken off to write exactly the four typed
    // bytes.
    ASSERT_EQ(write(typist, typed, sizeof typed - 1), static_cast<ssize_t>(sizeof typed - 1));
    int status = 0;
    // The master is kept open until the child has exited, so the child's terminal stays up while
    // it reads.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(typist);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(Dir() / "err"),
              "tarnwick-conv: type one value a line, Ctrl+D to end; tarnwick-conv --help for "
              "more\n");
    EXPECT_TRUE(ReadFile(Dir() / "out").starts_with("ff: read as hexadecimal\n"));

    // The same program fed from a file prints no hint.
    const ProgramRun piped = Run("-h", "ff\n");
    EXPECT_EQ(piped.Err, "");
    EXPECT_TRUE(piped.Out.starts_with("ff: read as hexadecimal\n"));
}

TEST_F(ConvEndToEndTest, UnknownOptionExitsWithStatusTwo) {
    // An unknown option prints nothing on standard output, not even for the 42 that follows it,
    // and the usage follows the message on standard error.
    const ProgramRun run = Run("--to c -x 42");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(run.Err.starts_with("tarnwick-conv: unknown option '-x'\nusage: tarnwick-conv "))
        << run.Err;
}

TEST_F(ConvEndToEndTest, FieldPrintsTheFieldsValueAndRefusesBadBits) {
    const ProgramRun run = Run("--field 15:8 --to c,ip 0xC0A8012D 192.168.7.45");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "0x00000001\n0.0.0.1\n0x00000007\n0.0.0.7\n");

    // A bit number above 31 is refused as a usage error, with status 2 and nothing printed on
    // standard output.
    const ProgramRun bad = Run("--field 8:40 1");
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_TRUE(bad.Err.starts_with("tarnwick-conv: --field needs bits HI:LO from 31 to 0, "
                                    "such as 15:8; not '8:40'\nusage: tarnwick-conv "))
        << bad.Err;
}

TEST_F(ConvEndToEndTest, HelpAndVersion) {
    const ProgramRun help = Run("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("usage: tarnwick-conv ")) << help.Out;
    EXPECT_NE(help.Out.find("--to LIST"), std::string::npos);
    EXPECT_NE(help.Out.find("--field HI:LO"), std::string::npos);

    const ProgramRun version = Run("--version");
    EXPECT_EQ(version.Status, 0);
    // The version line is built from the build's version macro.
    EXPECT_EQ(version.Out, "tarnwick-conv " TARNWICK_VERSION "\n");
    EXPECT_EQ(version.Out, "tarnwick-conv 1.0.4.186\n");
}

} // namespace
