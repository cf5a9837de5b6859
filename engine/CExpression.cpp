/*
 * Computes the value of a C integer expression. ParseCExpression builds a tree whose operands
 * precede the nodes that use them, and Evaluate walks it once in order through Promoted,
 * CommonType and ConvertedTo. ReadCExpression then narrows the result to a 32-bit word. Each
 * operation whose result C++ leaves undefined, such as signed overflow, division by zero or an
 * out-of-range shift, yields a refusal text instead of a value, and a refusal from a node's
 * operands takes priority over the node's own. The wider result is kept so that a note can say
 * when bits above 31 were dropped.
 */
#include "CExpression.h"

#include "CExpressionTree.h"
#include "CopyNotations.h"
#include "Phrases.h"

#include <optional>
#include <vector>

namespace {

// A non-empty Refusal means Value must not be used.
struct Evaluated {
    CValue Value;
    std::string Refusal;
};

std::string SignedOverflow(const std::string& operation, CIntType type) {
    return Filled(Phrase("CExpression", "signed overflow: %1 does not fit in %2"),
                  {operation, CTypeName(type)});
}

// E.g. "2147483647 + 1", the operation named in a refusal.
std::string Operation(CValue a, COperator op, CValue b) {
    return DecimalText(a) + " " + OperatorSymbol(op) + " " + DecimalText(b);
}

// Comparisons and the logical operators give an int 0 or 1, as in C.
CValue Boolean(bool truth) {
    return {CIntType::Int, truth ? 1U : 0U};
}

bool IsTrue(CValue value) {
    return value.Bits != 0;
}

// A signed result that the type cannot hold is refused; an unsigned one wraps.
Evaluated Arithmetic(CValue a, COperator op, CValue b) {
    const CIntType type = CommonType(a.Type, b.Type);
    a = ConvertedTo(a, type);
    b = ConvertedTo(b, type);
    if (!IsSignedType(type)) {
        std::uint64_t result = 0;
        switch (op) {
        case COperator::Multiply:
            // Products and sums wrap modulo 2^64 here and are then converted to the type.
            result = a.Bits * b.Bits;
            break;
        case COperator::Add:
            result = a.Bits + b.Bits;
            break;
        // Only Subtract reaches the default.
        default:
            result = a.Bits - b.Bits;
            break;
        }
        return {ConvertedTo({type, result}, type), {}};
    }
    // The exact result in 64 bits, or its overflow; then whether the type holds it.
    const auto x = static_cast<std::int64_t>(a.Bits);
    const auto y = static_cast<std::int64_t>(b.Bits);
    std::int64_t result = 0;
    bool overflow = false;
    switch (op) {
    case COperator::Multiply:
        // The GCC and Clang builtins report whether the exact result overflows int64, which is
        // what catches overflow of the 64-bit types.
        overflow = __builtin_mul_overflow(x, y, &result);
        break;
    case COperator::Add:
        overflow = __builtin_add_overflow(x, y, &result);
        break;
    default:
        overflow = __builtin_sub_overflow(x, y, &result);
        break;
    }
    const CValue converted = ConvertedTo({type, static_cast<std::uint64_t>(result)}, type);
    // A result that fits in 64 bits but changes when converted is refused too: int 2147483647 + 1
    // is 2147483648, which int cannot hold.
    if (overflow || static_cast<std::int64_t>(converted.Bits) != result) {
        return {{type, 0}, SignedOverflow(Operation(a, op, b), type)};
    }
    return {converted, {}};
}

Evaluated Division(CValue a, COperator op, CValue b) {
    const CIntType type = CommonType(a.Type, b.Type);
    a = ConvertedTo(a, type);
    b = ConvertedTo(b, type);
    // The divisor is tested after conversion to the common type.
    if (b.Bits == 0) {
        return {{type, 0},
                op == COperator::Divide ? Phrase("CExpression", "division by zero")
                                        : Phrase("CExpression", "remainder by zero")};
    }
    if (!IsSignedType(type)) {
        return {{type, op == COperator::Divide ? a.Bits / b.Bits : a.Bits % b.Bits}, {}};
    }
    const auto x = static_cast<std::int64_t>(a.Bits);
    const auto y = static_cast<std::int64_t>(b.Bits);
    // least is the type's most negative value, such as -2147483648 for int.
    const CValue least = ConvertedTo({type, std::uint64_t{1} << (BitsOf(type) - 1)}, type);
    // This is checked before dividing, because for a 64-bit type least / -1 would overflow the
    // int64 arithmetic itself.
    if (y == -1 && a.Bits == least.Bits) {
        // The quotient does not fit, so neither does the remainder's division.
        return {{type, 0}, SignedOverflow(Operation(a, op, b), type)};
    }
    // C++ division truncates toward zero and the remainder takes the dividend's sign: -7 / 2 is
    // -3, and -7 % 2 is -1.
    const std::int64_t result = op == COperator::Divide ? x / y : x % y;
    return {{type, static_cast<std::uint64_t>(result)}, {}};
}

Evaluated Shift(CValue a, COperator op, CValue count) {
    // The count's own type says its sign; the result has the left operand's type.
    const CIntType type = a.Type;
    const int width = BitsOf(type);
    // A negative count is refused before the width test, which reads count.Bits as unsigned and
    // would report it as a huge count.
    if (IsNegative(count)) {
        return {
            {type, 0},
            Filled(Phrase("CExpression", "shift by a negative count (%1)"), {DecimalText(count)})};
    }
    // 1 << 32 on an int is refused here: the count must be below the bit width of the left
    // operand's type.
    if (count.Bits >= static_cast<std::uint64_t>(width)) {
        return {{type, 0},
                Filled(Phrase("CExpression", "shift by %1, not less than the %2 bits of %3"),
                       {DecimalText(count), std::to_string(width), CTypeName(type)})};
    }
    const auto n = static_cast<int>(count.Bits);
    if (op == COperator::ShiftRight) {
        // A negative value shifts in copies of its sign, as GCC does.
        const std::uint64_t bits =
            IsSignedType(type) ? static_cast<std::uint64_t>(static_cast<std::int64_t>(a.Bits) >> n)
                               : a.Bits >> n;
        return {{type, bits}, {}};
    }
    // Only a left shift reaches here.
    if (IsNegative(a)) {
        return {
            {type, 0},
            Filled(Phrase("CExpression", "left shift of a negative value (%1)"), {DecimalText(a)})};
    }
    if (IsSignedType(type)) {
        // C++ allows the result in the unsigned twin's range: 1 << 31 is the least int.
        const std::uint64_t limit = width == 64 ? 0 : std::uint64_t{1} << width;
        // For int, 1 << 31 is 0x80000000, below 2^32, and is kept; 3 << 31 is 0x180000000 and is
        // refused.
        const bool lost = width == 64 ? n > 0 && (a.Bits >> (64 - n)) != 0 : (a.Bits << n) >= limit;
        if (lost) {
            return {{type, 0}, SignedOverflow(Operation(a, op, count), type)};
        }
    }
    return {ConvertedTo({type, a.Bits << n}, type), {}};
}

Evaluated Comparison(CValue a, COperator op, CValue b) {
    const CIntType type = CommonType(a.Type, b.Type);
    a = ConvertedTo(a, type);
    b = ConvertedTo(b, type);
    int order = 0;
    // Signed types compare as int64 readings of their bits, and unsigned ones compare by the raw
    // bits.
    if (IsSignedType(type)) {
        const auto x = static_cast<std::int64_t>(a.Bits);
        const auto y = static_cast<std::int64_t>(b.Bits);
        order = x < y ? -1 : x > y ? 1 : 0;
    } else {
        order = a.Bits < b.Bits ? -1 : a.Bits > b.Bits ? 1 : 0;
    }
    switch (op) {
    case COperator::Less:
        return {Boolean(order < 0), {}};
    case COperator::LessEqual:
        return {Boolean(order <= 0), {}};
    case COperator::Greater:
        return {Boolean(order > 0), {}};
    case COperator::GreaterEqual:
        return {Boolean(order >= 0), {}};
    case COperator::Equal:
        return {Boolean(order == 0), {}};
    default:
        // Only NotEqual reaches the default.
        return {Boolean(order != 0), {}};
    }
}

Evaluated Bitwise(CValue a, COperator op, CValue b) {
    const CIntType type = CommonType(a.Type, b.Type);
    a = ConvertedTo(a, type);
    b = ConvertedTo(b, type);
    const std::uint64_t bits = op == COperator::BitAnd   ? a.Bits & b.Bits
                               : op == COperator::BitXor ? a.Bits ^ b.Bits
                                                         : a.Bits | b.Bits;
    return {{type, bits}, {}};
}

Evaluated BinaryOperation(CValue a, COperator op, CValue b) {
    // Both operands are promoted before any operator's rules apply.
    a = Promoted(a);
    b = Promoted(b);
    switch (op) {
    case COperator::Multiply:
    case COperator::Add:
    case COperator::Subtract:
        return Arithmetic(a, op, b);
    case COperator::Divide:
    case COperator::Remainder:
        return Division(a, op, b);
    case COperator::ShiftLeft:
    case COperator::ShiftRight:
        return Shift(a, op, b);
    case COperator::BitAnd:
    case COperator::BitXor:
    case COperator::BitOr:
        return Bitwise(a, op, b);
    case COperator::LogicalAnd:
        // Both values are already computed; Evaluate decides whether the skipped side's refusal
        // counts.
        return {Boolean(IsTrue(a) && IsTrue(b)), {}};
    case COperator::LogicalOr:
        return {Boolean(IsTrue(a) || IsTrue(b)), {}};
    default:
        // The six comparisons fall to the default.
        return Comparison(a, op, b);
    }
}

Evaluated UnaryOperation(COperator op, CValue a) {
    a = Promoted(a);
    switch (op) {
    case COperator::Negate:
        // Negating the least value, e.g. -(-2147483648) for int, has no result in the type.
        if (IsSignedType(a.Type) &&
            a.Bits ==
                ConvertedTo({a.Type, std::uint64_t{1} << (BitsOf(a.Type) - 1)}, a.Type).Bits) {
            return {{a.Type, 0}, SignedOverflow("-(" + DecimalText(a) + ")", a.Type)};
        }
        // ~x + 1 is two's complement negation; for an unsigned type it wraps, so negating 1 gives
        // the type's largest value.
        return {ConvertedTo({a.Type, ~a.Bits + 1}, a.Type), {}};
    case COperator::Complement:
        return {ConvertedTo({a.Type, ~a.Bits}, a.Type), {}};
    case COperator::LogicalNot:
        return {Boolean(!IsTrue(a)), {}};
    default:
        // Any other operator returns the promoted operand unchanged.
        return {a, {}};
    }
}

bool IsBoolOperator(COperator op) {
    switch (op) {
    case COperator::Less:
    case COperator::LessEqual:
    case COperator::Greater:
    case COperator::GreaterEqual:
    case COperator::Equal:
    case COperator::NotEqual:
    case COperator::LogicalAnd:
    case COperator::LogicalOr:
        return true;
    default:
        return false;
    }
}

// Whether a node's value is a bool in C++: comparisons and the logical operators give
// one, and a ?: of two.
std::vector<bool> BoolNodes(const CExpressionTree& tree) {
    // Operands precede their users, so isBool of both ?: branches is already set when the ?: is
    // reached; literals and casts stay false.
    std::vector<bool> isBool(tree.Nodes.size());
    for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
        const CNode& node = tree.Nodes[i];
        switch (node.Kind) {
        case CNodeKind::Unary:
            isBool[i] = node.Operator == COperator::LogicalNot;
            break;
        case CNodeKind::Binary:
            isBool[i] = IsBoolOperator(node.Operator);
            break;
        case CNodeKind::Conditional:
            isBool[i] = isBool[node.Second] && isBool[node.Third];
            break;
        default:
            break;
        }
    }
    return isBool;
}

// The undefined operations are refused wherever they stand, in a branch not taken too, as
// GCC's overflow, shift and division checks refuse them; except, as GCC does, in the
// branch that a condition of type bool has already ruled out: after "false &&", "true ||",
// and the branch of ?: that a bool condition does not take. "0 && 1 / 0" is refused,
// "(0 == 1) && 1 / 0" is read. Operands come before the nodes that use them, so one pass
// in order computes the tree without recursion, each node carrying the first refusal met
// in its operands.
Evaluated Evaluate(const CExpressionTree& tree) {
    const std::vector<bool> isBool = BoolNodes(tree);
    std::vector<Evaluated> results(tree.Nodes.size());
    // A condition rules out a side only if it is a bool, carries no refusal and has the given
    // truth value.
    const auto ruledOut = [&](std::size_t condition, bool whenTrue) {
        return isBool[condition] && results[condition].Refusal.empty() &&
               IsTrue(results[condition].Value) == whenTrue;
    };
    for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
        const CNode& node = tree.Nodes[i];
        Evaluated& result = results[i];
        // Holds the first refusal met among the operands, in the order they are taken.
        std::string inOperands;
        const auto take = [&inOperands, &results](std::size_t operand) {
            if (inOperands.empty()) {
                inOperands = results[operand].Refusal;
            }
        };
        switch (node.Kind) {
        case CNodeKind::Literal:
            result.Value = node.Literal;
            break;
        case CNodeKind::Unary:
            take(node.First);
            result = UnaryOperation(node.Operator, results[node.First].Value);
            break;
        case CNodeKind::Binary:
            take(node.First);
            // After a ruled-out left side the right side's refusal is not taken, though its value
            // was still computed.
            if (!(node.Operator == COperator::LogicalAnd && ruledOut(node.First, false)) &&
                !(node.Operator == COperator::LogicalOr && ruledOut(node.First, true))) {
                take(node.Second);
            }
            // The operation runs even on refused operands; below, the operands' refusal replaces
            // its own.
            result = BinaryOperation(results[node.First].Value, node.Operator,
                                     results[node.Second].Value);
            break;
        case CNodeKind::Cast:
            take(node.First);
            result.Value = Promoted(ConvertedTo(results[node.First].Value, node.CastType));
            break;
        case CNodeKind::Conditional: {
            take(node.First);
            // Each branch of ?: counts unless a bool condition rules it out.
            if (!ruledOut(node.First, false)) {
                take(node.Second);
            }
            if (!ruledOut(node.First, true)) {
                take(node.Third);
            }
            const CValue then = Promoted(results[node.Second].Value);
            const CValue otherwise = Promoted(results[node.Third].Value);
            const CIntType type = CommonType(then.Type, otherwise.Type);
            // The chosen branch is converted to the common type of both branches, so the type of
            // ?: does not depend on the condition.
            result.Value = ConvertedTo(IsTrue(results[node.First].Value) ? then : otherwise, type);
            break;
        }
        }
        // An operand's refusal replaces the node's own, so the refusal reported is the earliest
        // one met in the tree's order.
        if (!inOperands.empty()) {
            result.Refusal = std::move(inOperands);
        }
    }
    // tree.Root indexes the node of the whole expression.
    return results[tree.Root];
}

} // namespace

ExpressionReading ReadCExpression(std::string_view text) {
    ExpressionReading reading;
    const CExpressionTree tree = ParseCExpression(text);
    // A parse refusal stops the reading before any evaluation.
    if (!tree.Refusal.empty()) {
        reading.Refusal = tree.Refusal;
        return reading;
    }
    const Evaluated evaluated = Evaluate(tree);
    if (!evaluated.Refusal.empty()) {
        reading.Refusal = evaluated.Refusal;
        return reading;
    }
    reading.Whole = evaluated.Value;
    // Value keeps the low 32 bits, and Whole keeps the full typed result for the note.
    reading.Value = static_cast<Word>(evaluated.Value.Bits);
    const auto asSigned = static_cast<std::int64_t>(evaluated.Value.Bits);
    // Negative results down to -2147483648 fit as two's complement words, so -1 gives 0xFFFFFFFF
    // with nothing lost; 4294967296 loses bit 32 and gives 0.
    reading.BitsLost = IsNegative(evaluated.Value) ? asSigned < -2147483648LL
                                                   : evaluated.Value.Bits > 0xFFFFFFFFULL;
    return reading;
}

std::string LostBitsNote(const ExpressionReading& reading) {
    // Empty when no bits were lost.
    return reading.BitsLost ? Filled(Phrase("CExpression", "bits above 31 lost from %1"),
                                     {DecimalText(reading.Whole)})
                            : std::string();
}

std::string ExpressionValueNote(const ExpressionReading& reading) {
    // The word in the C hex notation, followed by the lost-bits note when there is one.
    const std::string value = CopyNotationText(CopyNotation::HexC, reading.Value);
    return reading.BitsLost ? value + "; " + LostBitsNote(reading) : value;
}
