// tarnwick-conv's speed as a user meets it: the built program started for one value, and
// a million values piped through it; beside them the same conversion in-process.
#include "Converter.h"
#include "Formatting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int MillionValues = 1000000;

// One value a line in the notations a script meets: decimal, hexadecimal, IP address.
std::string MillionValueLines() {
    std::mt19937 random(12345u);
    std::string text;
    text.reserve(MillionValues * 12);
    char line[32];
    for (int i = 0; i < MillionValues; ++i) {
        const unsigned value = static_cast<unsigned>(random()) >> (random() % 32);
        switch (i % 3) {
        case 0:
            std::snprintf(line, sizeof line, "%u\n", value);
            break;
        case 1:
            std::snprintf(line, sizeof line, "0x%X\n", value);
            break;
        default:
            std::snprintf(line, sizeof line, "%u.%u.%u.%u\n", value >> 24, (value >> 16) & 255,
                          (value >> 8) & 255, value & 255);
            break;
        }
        text += line;
    }
    return text;
}

// Written once, on first use, and removed at exit.
std::filesystem::path millionValueFile;

const std::filesystem::path& MillionValueFile() {
    if (millionValueFile.empty()) {
        millionValueFile = std::filesystem::temp_directory_path() /
                           ("tarnwick-conv-bench-" + std::to_string(getpid()));
        std::ofstream(millionValueFile, std::ios::binary) << MillionValueLines();
    }
    return millionValueFile;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs the program with the arguments, standard input from a file, output to /dev/null;
// gives the processor time the child used (user and system), which a busy machine
// disturbs far less than the wall time.
double RunProgram(std::vector<std::string> arguments, const char* inputPath,
                  const char* program = TARNWICK_CONV_EXECUTABLE) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(program) + " failed");
    }
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// Runs the program once an iteration; the counter child_cpu_ms is its processor time.
void TimeProgram(benchmark::State& state, const std::vector<std::string>& arguments,
                 const char* inputPath, const char* program = TARNWICK_CONV_EXECUTABLE) {
    double childSeconds = 0;
    for (auto _ : state) {
        childSeconds += RunProgram(arguments, inputPath, program);
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childSeconds * 1e3 / static_cast<double>(state.iterations()));
}

// The floor of the two below on this machine: a process that does nothing.
void BM_ProgramTrueStartsAndExits(benchmark::State& state) {
    TimeProgram(state, {}, "/dev/null", "/bin/true");
}
BENCHMARK(BM_ProgramTrueStartsAndExits)->UseRealTime()->Unit(benchmark::kMillisecond);

// exec to exit, printing every notation of one value.
void BM_ProgramStartsAndPrintsOneValue(benchmark::State& state) {
    TimeProgram(state, {"0xC0A8012D"}, "/dev/null");
}
BENCHMARK(BM_ProgramStartsAndPrintsOneValue)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ProgramConvertsStandardInputToC(benchmark::State& state) {
    const std::string input = MillionValueFile().string();
    TimeProgram(state, {"--to", "c"}, input.c_str());
    state.SetItemsProcessed(state.iterations() * MillionValues);
}
BENCHMARK(BM_ProgramConvertsStandardInputToC)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same conversion without the process and the pipe: reading, converting, gathering.
void BM_ConverterToCInProcess(benchmark::State& state) {
    SetThousandsSeparator(",");
    const std::string lines = MillionValueLines();
    for (auto _ : state) {
        std::istringstream in(lines);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunConverter({"--to", "c"}, {in, out, err, false}));
    }
    state.SetItemsProcessed(state.iterations() * MillionValues);
}
BENCHMARK(BM_ConverterToCInProcess)->Unit(benchmark::kMillisecond);

// Every notation of a value, both decimal readings, as one listing.
void BM_ListingOfOneValueInProcess(benchmark::State& state) {
    SetThousandsSeparator(",");
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunConverter({"0xC0A8012D"}, {in, out, err, false}));
    }
}
BENCHMARK(BM_ListingOfOneValueInProcess);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!millionValueFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(millionValueFile, ignored);
    }
    return 0;
}
