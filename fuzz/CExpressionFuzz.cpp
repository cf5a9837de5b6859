// The C expression reader of "Paste Expression" and tarnwick-conv --expr on any text: it
// never crashes or hangs (the text is bounded in length and nesting); a text it reads is a
// whole expression, whose tree written back with every operation in parentheses reads to
// the same value; a refused text has a reason and no value; and the same text read twice
// gives the same answer.
#include "CExpression.h"
#include "CExpressionTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameReading(const ExpressionReading& a, const ExpressionReading& b) {
    return a.Value == b.Value && a.BitsLost == b.BitsLost && a.Refusal == b.Refusal &&
           a.Whole.Type == b.Whole.Type && a.Whole.Bits == b.Whole.Bits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ExpressionReading reading = ReadCExpression(text);
    Require(SameReading(reading, ReadCExpression(text)));
    if (!reading.Accepted()) {
        Require(reading.Value == 0 && !reading.BitsLost);
        return 0;
    }
    const CExpressionTree tree = ParseCExpression(text);
    Require(tree.Refusal.empty() && !tree.Nodes.empty());
    const std::string parenthesized = ParenthesizedText(tree);
    Require(!parenthesized.empty());
    if (parenthesized.size() <= MaxExpressionLength) {
        Require(SameReading(reading, ReadCExpression(parenthesized)));
    }
    Require(reading.Value == static_cast<Word>(reading.Whole.Bits));
    return 0;
}
