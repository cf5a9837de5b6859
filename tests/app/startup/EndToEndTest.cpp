// Starts the real program (a copy beside its own settings file), stops it with signals and
// reads the file it leaves behind.
#include "settings/ini/IniDocument.h"
#include "settings/ini/IniValues.h"
#include "settings/ini/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

namespace K = SettingsKeys;

// Must match the 65534 passed to setpriv in Start, so the directories handed over belong to the
// user the program runs as.
constexpr uid_t NobodyId = 65534;

// A file that cannot be opened reads as empty, so a missing file compares equal to an empty one.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERTs in a void helper return only from the helper, not from the calling test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A missing file parses as an empty text, so any Read on it finds nothing.
IniDocument ParseFile(const QString& path) {
    const QByteArray bytes = ReadBytes(path);
    return IniDocument::Parse(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// AllKeys holds section and key pairs. One missing key is enough to return false.
bool HasAllKeys(const IniDocument& ini) {
    for (const auto& key : K::AllKeys) {
        if (!ini.Read(key[0], key[1])) {
            return false;
        }
    }
    return true;
}

// True once the process catches the signal, that is once a termination request would go
// through the window's close instead of the default action.
bool Catches(qint64 pid, int signalNumber) {
    // The SigCgt line holds a hex mask of caught signals, with bit n - 1 for signal n; for SIGTERM
    // (15) that is bit 14. If the process is gone, the file does not open and the answer is false.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            // substr(7) drops the "SigCgt:" label. stoull skips the whitespace that follows.
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (signalNumber - 1)) & 1u;
        }
    }
    return false;
}

// A copy of the program in base/bin, with its own user configuration directory.
class InstalledCopy {
public:
    // The directories made here become the program's XDG_CONFIG_HOME and HOME in Start, so nothing
    // outside base is read or written.
    explicit InstalledCopy(const QString& base) : base_(base) {
        QDir().mkpath(BinDir());
        QDir().mkpath(base_ + "/config");
        QDir().mkpath(base_ + "/home");
        QFile::copy(QStringLiteral(TARNWICK_EXECUTABLE), Executable());
    }

    QString BinDir() const { return base_ + "/bin"; }
    QString Executable() const { return BinDir() + "/tarnwick"; }
    QString BesideIni() const { return BinDir() + "/Tarnwick.ini"; }
    // The per-user settings file under the XDG_CONFIG_HOME set in Start.
    QString UserIni() const { return base_ + "/config/Tarnwick/Tarnwick.ini"; }

    // Starts the program and returns once it catches the given signal.
    void Start(QProcess& process, const QStringList& arguments, int readySignal = SIGTERM,
               bool asNobody = false) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // offscreen lets the window open without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", base_ + "/config");
        env.insert("HOME", base_ + "/home");
        env.insert("LSAN_OPTIONS", "suppressions=" TARNWICK_LSAN_SUPPRESSIONS);
        process.setProcessEnvironment(env);
        // The program's stderr goes straight to the test's stderr, while stdout stays readable
        // through the QProcess.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (asNobody) {
            // setpriv switches the user and group to 65534 and clears the supplementary groups,
            // then runs the copy with the same arguments.
            process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                 Executable()} +
                                         arguments);
        } else {
            process.start(Executable(), arguments);
        }
        ASSERT_TRUE(process.waitForStarted(10000));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // A signal sent before the handler is installed would end the process by the default
        // action. Polling every 5 ms until the signal is caught makes the later kill reach the
        // program's own close path, and the deadline is 60 s.
        while (!Catches(process.processId(), readySignal)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the program never got ready";
            QThread::msleep(5);
        }
    }

private:
    QString base_;
};

// An exit code of 0 with a normal exit shows that the signal was handled, not that it killed the
// process.
void ExpectCleanExit(QProcess& process) {
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

class EndToEndTest : public ::testing::Test {
protected:
    // The temporary directory and everything in it are removed when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QTemporaryDir dir_;
};

TEST_F(EndToEndTest, TerminationSignalsCloseTheWindowAndSaveTheState) {
    const InstalledCopy copy(dir_.path());
    // Each signal gets its own start, and the settings file is rewritten each time, so no signal
    // sees the previous one's output.
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        // The comment line and the unknown key must survive the save byte for byte. The restored
        // NeedPush=1 makes the value 42 lift 7 into Y.
        WriteBytes(copy.BesideIni(), "; kept as it is\n"
                                     "[Tarnwick]\n"
                                     "KeyboardBase=16\n"
                                     "Foreign=kept\n"
                                     "[RPN Calc]\n"
                                     "RegisterX=0x7\n"
                                     "NeedPush=1\n");
        QProcess process;
        // Waits for the handler of the very signal sent below, not only SIGTERM.
        copy.Start(process, {"42"}, signalNumber);
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        ExpectCleanExit(process);

        const QByteArray text = ReadBytes(copy.BesideIni());
        EXPECT_TRUE(text.startsWith("; kept as it is\n[Tarnwick]\nKeyboardBase=16\nForeign=kept\n"))
            << text.constData();
        const IniDocument ini = ParseFile(copy.BesideIni());
        EXPECT_TRUE(HasAllKeys(ini));
        EXPECT_EQ(ini.Read(K::StackSection, K::RegisterY), "0x00000007");
        EXPECT_EQ(ini.Read(K::StackSection, K::RegisterX), "0x0000002A");
        // Applying the value clears NeedPush, and the cleared flag is what gets saved.
        EXPECT_EQ(ini.Read(K::StackSection, K::NeedPush), "0");
        EXPECT_EQ(ini.Read(K::WindowSection, K::KeyboardBase), "16");
    }
}

TEST_F(EndToEndTest, QtOptionsAndEmptyParametersAreNotTheValue) {
    const InstalledCopy copy(dir_.path());
    QProcess process;
    // "-platform offscreen" is taken by Qt and the empty strings are dropped, so "0x1F" is the
    // value and "-o" the switch.
    copy.Start(process, {"-platform", "offscreen", "", "0x1F", "", "-o"});
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ExpectCleanExit(process);
    // "0x1F" read as octal by the switch: the "x" and "F" are skipped, "01" remains.
    EXPECT_EQ(ParseFile(copy.BesideIni()).Read(K::StackSection, K::RegisterX), "0x00000001");
    EXPECT_EQ(ParseFile(copy.BesideIni()).Read(K::WindowSection, K::OctPanel), "1");
}

TEST_F(EndToEndTest, KillingTheProgramWhileItSavesNeverLeavesATornFile) {
    const InstalledCopy copy(dir_.path());

    // How long an undisturbed close takes, from the request to the end of the process.
    QProcess calibration;
    // A value is given so that the close has a state to write, which makes the measured time
    // include a real save.
    copy.Start(calibration, {"999"});
    const auto requested = std::chrono::steady_clock::now();
    ::kill(static_cast<pid_t>(calibration.processId()), SIGTERM);
    ExpectCleanExit(calibration);
    const auto closeTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - requested);

    int replaced = 0;
    int kept = 0;
    // The sleep below is closeTime * run / 36, running from 0 at run 0 to 39/36 of the close time
    // at run 39.
    constexpr int Runs = 40;
    for (int run = 0; run < Runs; ++run) {
        SCOPED_TRACE(run);
        const QByteArray before = ReadBytes(copy.BesideIni());
        // A different value per run ties a replaced file to this run.
        const Word value = 1000u + static_cast<Word>(run);
        QProcess process;
        copy.Start(process, {QString::number(value)});
        const auto pid = static_cast<pid_t>(process.processId());
        ::kill(pid, SIGTERM);
        // The kill lands from at once to just after a normal close would have ended.
        ::usleep(static_cast<useconds_t>(closeTime.count() * run / (Runs - 4)));
        ::kill(pid, SIGKILL);
        ASSERT_TRUE(process.waitForFinished(60000));

        const QByteArray after = ReadBytes(copy.BesideIni());
        // Only two outcomes pass: the previous bytes exactly, or a complete file holding this
        // run's value. A mix of the two fails HasAllKeys or the value check.
        if (after == before) {
            ++kept;
            continue;
        }
        const IniDocument ini = ParseFile(copy.BesideIni());
        EXPECT_TRUE(HasAllKeys(ini)) << after.constData();
        EXPECT_EQ(ini.Read(K::StackSection, K::RegisterX), FormatIniRegister(value));
        ++replaced;
    }
    // The split between kept and replaced depends on timing, so it is printed rather than
    // asserted.
    std::cout << "close takes " << closeTime.count() << " us; of " << Runs << " killed runs, "
              << replaced << " left the new whole file, " << kept << " the previous whole file\n";
}

TEST_F(EndToEndTest, HelpAndVersionAnswerOnATerminalWithoutADisplay) {
    const InstalledCopy copy(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these variables there is no display, yet help and version must still answer.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    env.insert("HOME", dir_.path() + "/home");
    env.insert("LSAN_OPTIONS", "suppressions=" TARNWICK_LSAN_SUPPRESSIONS);

    struct Case {
        QStringList arguments;
        QByteArray start; // of the output
        std::vector<QByteArray> contains;
    };
    const std::vector<Case> cases = {
        {{"--version"}, "tarnwick 1.0.4.186\n", {}},
        {{"--version", "-h"}, "tarnwick 1.0.4.186\n", {}},
        {{"--help"}, "Usage: tarnwick", {"0x1F", "&O17", "192.168.0.1", "-ip", "-u", "-d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(copy.Executable(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(c.start)) << out.constData();
        for (const QByteArray& part : c.contains) {
            EXPECT_TRUE(out.contains(part)) << part.constData();
        }
    }
    // Neither answer creates a settings file in either place.
    EXPECT_FALSE(QFile::exists(copy.BesideIni()));
    EXPECT_FALSE(QFile::exists(copy.UserIni()));
}

// Started from a terminal outside any graphical session, the program says so and leaves,
// where Qt would abort and blame the installation. A platform the user names still wins.
TEST_F(EndToEndTest, WithoutADisplayItSaysSoAndWritesNothing) {
    const InstalledCopy copy(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    env.insert("HOME", dir_.path() + "/home");
    // A Wayland client looks for its socket under XDG_RUNTIME_DIR, so pointing it at the empty
    // temporary directory makes any WAYLAND_DISPLAY name missing.
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("LSAN_OPTIONS", "suppressions=" TARNWICK_LSAN_SUPPRESSIONS);

    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> variables;
        QByteArray says;
    };
    const std::vector<Case> cases = {
        {"no display at all", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display nobody serves", {{"DISPLAY", ":479"}}, "DISPLAY=:479"},
        {"a Wayland socket that is not there",
         {{"WAYLAND_DISPLAY", "wayland-tarnwick-test"}},
         "WAYLAND_DISPLAY=wayland-tarnwick-test"},
        {"neither of two",
         {{"DISPLAY", ":479"}, {"WAYLAND_DISPLAY", "wayland-tarnwick-test"}},
         "DISPLAY=:479, WAYLAND_DISPLAY=wayland-tarnwick-test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment caseEnv = env;
        for (const auto& [name, value] : c.variables) {
            caseEnv.insert(name, value);
        }
        QProcess process;
        process.setProcessEnvironment(caseEnv);
        process.start(copy.Executable(), {"42"});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // Exit code 1 with a normal exit: the program ends on its own instead of aborting.
        EXPECT_EQ(process.exitCode(), 1);
        const QByteArray said = process.readAllStandardError();
        EXPECT_TRUE(said.startsWith("tarnwick: ")) << said.constData();
        EXPECT_TRUE(said.contains(c.says)) << said.constData();
        EXPECT_TRUE(said.contains("tarnwick-conv")) << said.constData();
        // The substring covers both "reinstall" and "Reinstall".
        EXPECT_FALSE(said.contains("einstall")) << said.constData();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(QFile::exists(copy.BesideIni()));
        EXPECT_FALSE(QFile::exists(copy.UserIni()));
    }

    // The same display-less environment, but with an explicit platform, must start and save
    // normally.
    QProcess chosen;
    chosen.setProcessEnvironment(env);
    chosen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    chosen.start(copy.Executable(), {"-platform", "offscreen", "42"});
    ASSERT_TRUE(chosen.waitForStarted(10000));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Catches(chosen.processId(), SIGTERM)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "-platform offscreen never started";
        // Fails at once, with the exit code, if the program left instead of getting ready.
        ASSERT_EQ(chosen.state(), QProcess::Running) << "exit " << chosen.exitCode();
        QThread::msleep(5);
    }
    ::kill(static_cast<pid_t>(chosen.processId()), SIGTERM);
    ExpectCleanExit(chosen);
    EXPECT_EQ(ParseFile(copy.BesideIni()).Read(K::StackSection, K::RegisterX), "0x0000002A");
}

// Together, the inode and the modification time show both an in-place write and a replacement by
// another file. The defaulted == compares both fields.
struct FileStamp {
    ino_t inode = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A path that cannot be stat'ed gives the all-zero stamp.
FileStamp Stamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return {info.st_ino, std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

// 4242 is 0x1092. The value must reach the file while the program runs, with no close requested.
TEST_F(EndToEndTest, AChangeIsSavedWithoutACloseAndSurvivesAKill) {
    const InstalledCopy copy(dir_.path());
    WriteBytes(copy.BesideIni(), "; kept\n[RPN Calc]\nRegisterX=0x00000001\n");
    QProcess process;
    copy.Start(process, {"4242"});
    const auto started = std::chrono::steady_clock::now();
    const auto saved = [&] {
        return ParseFile(copy.BesideIni()).Read(K::StackSection, K::RegisterX) == "0x00001092";
    };
    while (!saved() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        QThread::msleep(20);
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    std::cout << "the new X reached the file " << took.count() << " ms after the start\n";
    EXPECT_TRUE(saved()) << "the program is still running; nothing closed it";

    // Waits so that a later, delayed write would also happen before the kill; SIGKILL then gives
    // no chance to save.
    QThread::msleep(2000);
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray text = ReadBytes(copy.BesideIni());
    EXPECT_TRUE(text.startsWith("; kept\n")) << text.constData();
    EXPECT_TRUE(HasAllKeys(ParseFile(copy.BesideIni()))) << text.constData();
    EXPECT_TRUE(saved());
    // The value from the command line is the tape's first line: its file sits beside the
    // settings file of this portable copy, saved as atomically.
    EXPECT_EQ(QDir(copy.BinDir()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "the program, its settings file and its tape file, no temporary file";
    EXPECT_TRUE(ReadBytes(QDir(copy.BinDir()).filePath(QStringLiteral("Tarnwick.tape")))
                    .contains("start value \"4242\" read as decimal 4242"));
}

TEST_F(EndToEndTest, AnIdleWindowNeverTouchesItsFile) {
    const InstalledCopy copy(dir_.path());
    // The very first start changes nothing: no file until the close, which writes it whole.
    QProcess fresh;
    copy.Start(fresh, {});
    // The window's only change is none at all, so the file must not exist until the close.
    QThread::msleep(2500); // more than twice the autosave's delay
    EXPECT_FALSE(QFile::exists(copy.BesideIni())) << "written although nothing changed";
    ::kill(static_cast<pid_t>(fresh.processId()), SIGTERM);
    ExpectCleanExit(fresh);
    EXPECT_TRUE(HasAllKeys(ParseFile(copy.BesideIni())));
    ASSERT_TRUE(QFile::remove(copy.BesideIni()));

    // A first run with a value leaves a complete file, as every later start finds it.
    QProcess first;
    copy.Start(first, {"7"});
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ExpectCleanExit(first);
    const FileStamp before = Stamp(copy.BesideIni());
    // A zero inode would mean the first run left no file, and the stamp comparisons below would
    // then prove nothing.
    ASSERT_NE(before.inode, 0u);

    QProcess idle;
    copy.Start(idle, {});
    // An idle window must neither write in place (the modification time would change) nor replace
    // the file (the inode would change).
    QThread::msleep(4000);
    EXPECT_EQ(Stamp(copy.BesideIni()), before) << "rewritten while the window sat idle";
    ::kill(static_cast<pid_t>(idle.processId()), SIGTERM);
    ExpectCleanExit(idle);
    EXPECT_EQ(Stamp(copy.BesideIni()), before) << "an unchanged state is not written on close";
    EXPECT_EQ(ParseFile(copy.BesideIni()).Read(K::StackSection, K::RegisterX), "0x00000007");
}

TEST_F(EndToEndTest, ReadOnlyInstallationKeepsItsSettingsPerUser) {
    // Root ignores file permissions, so as root the program must run as nobody through setpriv, or
    // the test is skipped.
    const bool root = geteuid() == 0;
    if (root && !QFile::exists("/usr/bin/setpriv")) {
        GTEST_SKIP() << "running as root without setpriv to drop the privileges";
    }
    const InstalledCopy copy(dir_.path());
    WriteBytes(copy.BesideIni(), "[RPN Calc]\nRegisterX=0x11\nRegisterY=0x22\n");
    // A read-only file in a read-only directory stands for the installed copy that the program
    // cannot write beside.
    ASSERT_EQ(::chmod(QFile::encodeName(copy.BesideIni()).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(copy.BinDir()).constData(), 0555), 0);
    if (root) {
        // The program runs as "nobody", for whom permissions count.
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        for (const char* sub : {"/config", "/home"}) {
            ASSERT_EQ(::chown(QFile::encodeName(dir_.path() + sub).constData(), NobodyId, NobodyId),
                      0);
        }
    }
    const QByteArray shipped = ReadBytes(copy.BesideIni());

    QProcess first;
    copy.Start(first, {"5"}, SIGTERM, root);
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ExpectCleanExit(first);
    // The shipped file is left byte for byte. The state goes to the user's file, starting from the
    // shipped values, so Y is 0x22 there.
    EXPECT_EQ(ReadBytes(copy.BesideIni()), shipped);
    const IniDocument saved = ParseFile(copy.UserIni());
    EXPECT_TRUE(HasAllKeys(saved));
    EXPECT_EQ(saved.Read(K::StackSection, K::RegisterY), "0x00000022")
        << "started from the shipped file";
    EXPECT_EQ(saved.Read(K::StackSection, K::RegisterX), "0x00000005");

    // The next start reads the user's own file, not the shipped one.
    WriteBytes(copy.UserIni(),
               ReadBytes(copy.UserIni()).replace("RegisterY=0x00000022", "RegisterY=0x00000033"));
    // A changed Y in the user's file shows that this start reads the user's file rather than the
    // shipped one.
    QProcess second;
    copy.Start(second, {}, SIGTERM, root);
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    ExpectCleanExit(second);
    const IniDocument again = ParseFile(copy.UserIni());
    EXPECT_EQ(again.Read(K::StackSection, K::RegisterY), "0x00000033");
    EXPECT_EQ(again.Read(K::StackSection, K::RegisterX), "0x00000005");
    ::chmod(QFile::encodeName(copy.BinDir()).constData(), 0755);
}

} // namespace

// A QCoreApplication exists before any test, for the QProcess and QTemporaryDir objects used
// throughout.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
