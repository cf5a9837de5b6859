// Engine speed: the texts of one refresh of the window, and the parsers' throughput on
// huge pasted texts.
#include "Formatting.h"
#include "Parsing.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<Word>& VariedValues() {
    static const std::vector<Word> values = [] {
        std::vector<Word> v = {0, 1, 42, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x41424344u};
        std::mt19937 random(12345u);
        while (v.size() < 4096) {
            // Mixed magnitudes, so short and long decimal and octal texts both occur.
            const Word word = static_cast<Word>(random());
            v.push_back(word >> (random() % 32));
        }
        return v;
    }();
    return values;
}

// Everything RefreshValueViews writes for X: bit line, characters, octal, hex, decimal.
void ValueViewTexts(Word x) {
    benchmark::DoNotOptimize(FormatBinary(x, " "));
    benchmark::DoNotOptimize(FormatIpLine(x));
    for (int shift = 24; shift >= 0; shift -= 8) {
        benchmark::DoNotOptimize(CharOfByte((x >> shift) & 0xFFu));
    }
    benchmark::DoNotOptimize(FormatOctalGrouped(x));
    benchmark::DoNotOptimize(FormatHexGrouped(x));
    benchmark::DoNotOptimize(FormatDecGrouped(x));
}

void BM_WindowTexts(benchmark::State& state, bool hexStack, bool isSigned) {
    CalcState.Signed = isSigned;
    const auto& values = VariedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        const Word x = values[i % values.size()];
        ValueViewTexts(x);
        // The four stack edits: X, Y, Z, T.
        for (std::size_t r = 0; r < 4; ++r) {
            const Word reg = values[(i + r * 97) % values.size()];
            benchmark::DoNotOptimize(hexStack ? FormatHexGrouped(reg) : FormatDecGrouped(reg));
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_WindowTexts, decimal_stack_signed, false, true);
BENCHMARK_CAPTURE(BM_WindowTexts, decimal_stack_unsigned, false, false);
BENCHMARK_CAPTURE(BM_WindowTexts, hex_stack, true, false);

void BM_GMK(benchmark::State& state) {
    const auto& values = VariedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatGMK(values[i++ % values.size()]));
    }
}
BENCHMARK(BM_GMK);

constexpr std::size_t SixteenMiB = std::size_t{16} << 20;

// A text of the given size made of one pattern repeated: the patterns hold only zero
// digits and characters the parser skips, so the scan runs to the very end.
std::string Repeated(std::string_view pattern, std::string_view head = {},
                     std::size_t size = SixteenMiB) {
    std::string text(head);
    text.reserve(size);
    while (text.size() + pattern.size() <= size) {
        text += pattern;
    }
    text.append(size - text.size(), ' ');
    return text;
}

void BM_Parse(benchmark::State& state, Word (*parse)(std::string_view), std::string text,
              bool isSigned) {
    CalcState.Signed = isSigned;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

Word DetectBase(std::string_view text) {
    return static_cast<Word>(DetectNotation(text, "", false)->Base);
}

Word PreparedLength(std::string_view text) {
    return static_cast<Word>(PrepareText(text).size());
}

BENCHMARK_CAPTURE(BM_Parse, binary, ParseBinary, Repeated("0000 0000 "), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, octal, ParseOctal, Repeated("00 089 "), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, decimal_unsigned, ParseDecimal, Repeated("0,000 "), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, decimal_signed, ParseDecimal, Repeated("0,000 -", "-"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, hex, ParseHex, Repeated("0x0000 0G "), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, ip, ParseIp, Repeated("000 < > ", "0.0.0."), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, chars, ParseChars, Repeated("\t\x01\x7F\x80\xFF\r\n"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, detect_notation, DetectBase, Repeated("1 0, 2 "), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, prepare_text, PreparedLength, Repeated("0X1F ab "), false)
    ->Unit(benchmark::kMillisecond);

// The same scan on 1 to 64 MiB: the time grows in proportion to the text.
void BM_ParseHexScaling(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string text = Repeated("0x0000 0G ", {}, size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseHex(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
    state.SetComplexityN(static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ParseHexScaling)
    ->RangeMultiplier(4)
    ->Range(1, 64)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
