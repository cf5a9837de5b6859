// The expression reader against the compiler itself: random expressions, each read by
// the reader and judged by the C++ compiler the build uses, in one compile for thousands
// of them. Every expression gets its own constant-expression context (a constexpr
// variable), so the compiler must refuse what is undefined there; the overflow, shift and
// division warnings made errors refuse it in a branch not taken too, as the reader does
// (the warning of a left shift of a negative value is off by default in C++17: it is
// turned on, so that the compiler judges that shift wherever it stands, as the others).
// A value the reader gives is checked by a static_assert on the next line; the compiler's
// diagnostics, by line number, say which expressions it rejected and which values differ.
//
// TARNWICK_TEST_CXX      the compiler (CTest passes the build's)
// TARNWICK_COMPARE_COUNT how many expressions (default 10000; 100000 for a long run)
// TARNWICK_COMPARE_SEED  the first seed (default 20261214); chunk k uses seed + k
#include "CExpression.h"
#include "RandomCExpression.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t ChunkSize = 5000;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

struct Judged {
    std::string Text;
    ExpressionReading Reading;
    int ValueLine = 0; // the constexpr variable's line
    int CheckLine = 0; // the static_assert's line; 0 when the reader refused
};

// The first error of each line of the compiler's output.
std::map<int, std::string> ErrorsByLine(const std::filesystem::path& output,
                                        const std::string& sourceName) {
    std::map<int, std::string> errors;
    std::ifstream in(output);
    std::string line;
    const std::string prefix = sourceName + ":";
    while (std::getline(in, line)) {
        const std::size_t at = line.find(prefix);
        if (at == std::string::npos || line.find(" error: ") == std::string::npos) {
            continue;
        }
        const int number = std::atoi(line.c_str() + at + prefix.size());
        errors.emplace(number, line.substr(line.find(" error: ") + 8));
    }
    return errors;
}

struct Tally {
    std::size_t BothRead = 0;
    std::size_t BothRefused = 0;
    std::size_t BitsLost = 0;
    std::vector<std::string> Disagreements;
    // GCC narrows a & | ^ whose operands both come from narrower types and does the
    // operation in that type; converting a negative value cast to a 64-bit unsigned type
    // back down, it warns of an overflow in a conversion the language does not make
    // ("7 | (uint64_t)(0 - 1)", but not "7 | (uint64_t)-1"). The value is defined, and the
    // reader reads it; these are counted and shown, not failed.
    std::vector<std::string> NarrowingWarnings;
};

bool IsNarrowingWarning(const std::string& text, const std::string& error) {
    return error.find("overflow in conversion from") != std::string::npos &&
           text.find_first_of("&|^") != std::string::npos;
}

void CompareChunk(const std::string& compiler, const std::filesystem::path& folder,
                  std::uint64_t seed, std::size_t count, Tally& tally) {
    RandomCExpression random(seed);
    std::vector<Judged> judged;
    std::ostringstream source;
    source << "#include <stddef.h>\n#include <stdint.h>\n";
    int line = 3;
    for (std::size_t i = 0; i < count; ++i) {
        Judged one;
        one.Text = random.Next();
        one.Reading = ReadCExpression(one.Text);
        one.ValueLine = line++;
        source << "constexpr unsigned e" << i << " = static_cast<unsigned>(" << one.Text << ");\n";
        if (one.Reading.Accepted()) {
            one.CheckLine = line++;
            source << "static_assert(e" << i << " == " << one.Reading.Value << "u, \"\");\n";
        }
        judged.push_back(std::move(one));
    }
    const std::string name = "compare_" + std::to_string(seed) + ".cpp";
    const std::filesystem::path file = folder / name;
    const std::filesystem::path output = folder / (name + ".txt");
    std::ofstream(file) << source.str();
    const std::string command = "\"" + compiler +
                                "\" -std=c++17 -pedantic-errors -Werror=overflow " +
                                "-Werror=shift-overflow -Werror=div-by-zero "
                                "-Werror=shift-negative-value -Werror=shift-count-overflow "
                                "-Werror=shift-count-negative -fsyntax-only -fmax-errors=0 \"" +
                                file.string() + "\" > \"" + output.string() + "\" 2>&1";
    std::system(command.c_str());
    const std::map<int, std::string> errors = ErrorsByLine(output, name);
    for (const Judged& one : judged) {
        const auto rejected = errors.find(one.ValueLine);
        const auto mismatch = one.CheckLine != 0 ? errors.find(one.CheckLine) : errors.end();
        std::string disagreement;
        if (one.Reading.Accepted() && rejected != errors.end() &&
            IsNarrowingWarning(one.Text, rejected->second)) {
            tally.NarrowingWarnings.push_back(one.Text);
            continue;
        }
        if (one.Reading.Accepted() && rejected != errors.end()) {
            disagreement = "reader 0x" + std::to_string(one.Reading.Value) +
                           ", compiler refuses: " + rejected->second;
        } else if (!one.Reading.Accepted() && rejected == errors.end()) {
            disagreement = "reader refuses (" + one.Reading.Refusal + "), compiler reads it";
        } else if (rejected == errors.end() && mismatch != errors.end()) {
            disagreement = "reader " + std::to_string(one.Reading.Value) +
                           ", compiler's value differs: " + mismatch->second;
        }
        if (!disagreement.empty()) {
            tally.Disagreements.push_back("seed " + std::to_string(seed) + ": " + one.Text +
                                          "\n    " + disagreement);
        } else if (one.Reading.Accepted()) {
            ++tally.BothRead;
            tally.BitsLost += one.Reading.BitsLost ? 1 : 0;
        } else {
            ++tally.BothRefused;
        }
    }
    if (tally.Disagreements.empty()) {
        std::filesystem::remove(file);
        std::filesystem::remove(output);
    }
}

TEST(CExpressionCompilerTest, ReadsAndRefusesWhatTheCompilerDoes) {
    const char* compiler = std::getenv("TARNWICK_TEST_CXX");
    if (compiler == nullptr || *compiler == '\0') {
        GTEST_SKIP() << "TARNWICK_TEST_CXX names no compiler";
    }
    const std::uint64_t count = EnvironmentNumber("TARNWICK_COMPARE_COUNT", 10000);
    const std::uint64_t seed = EnvironmentNumber("TARNWICK_COMPARE_SEED", 20261214);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarnwick_compare_" + std::to_string(seed));
    std::filesystem::create_directories(folder);
    Tally tally;
    for (std::uint64_t done = 0, chunk = 0; done < count; done += ChunkSize, ++chunk) {
        CompareChunk(compiler, folder, seed + chunk,
                     static_cast<std::size_t>(std::min<std::uint64_t>(ChunkSize, count - done)),
                     tally);
    }
    std::printf("%llu expressions from seed %llu: %zu read alike (%zu with bits lost), %zu "
                "refused by both, %zu disagreements, %zu warnings of GCC's narrowing\n",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed),
                tally.BothRead, tally.BitsLost, tally.BothRefused, tally.Disagreements.size(),
                tally.NarrowingWarnings.size());
    for (const std::string& text : tally.NarrowingWarnings) {
        std::printf("  narrowing warning: %s\n", text.c_str());
    }
    for (std::size_t i = 0; i < tally.Disagreements.size() && i < 40; ++i) {
        ADD_FAILURE() << tally.Disagreements[i];
    }
    EXPECT_TRUE(tally.Disagreements.empty()) << "the sources are kept in " << folder;
    // Every kind of outcome was met, or the generator has gone blind.
    EXPECT_GT(tally.BothRead, count / 4);
    EXPECT_GT(tally.BothRefused, count / 20);
}

} // namespace
