// The syntax of an integer constant expression of C and C++: literals, unary + - ~ !, the
// binary operators from * to ||, ?:, parentheses and casts to the integer types, with
// C's precedence and grouping. The tree is evaluated by CExpression.
#pragma once

#include "CIntegerTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class COperator : std::uint8_t {
    // unary
    Plus,
    Negate,
    Complement,
    LogicalNot,
    // binary
    Multiply,
    Divide,
    Remainder,
    Add,
    Subtract,
    ShiftLeft,
    ShiftRight,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    BitAnd,
    BitXor,
    BitOr,
    LogicalAnd,
    LogicalOr,
};

const char* OperatorSymbol(COperator op);

enum class CNodeKind : std::uint8_t { Literal, Unary, Binary, Conditional, Cast };

struct CNode {
    CNodeKind Kind = CNodeKind::Literal;
    COperator Operator = COperator::Plus;
    CValue Literal;                    // of a literal
    CIntType CastType = CIntType::Int; // of a cast
    std::string Spelling;              // a literal as written
    // The operands by index into the tree's nodes: the one of a unary operator or cast is
    // First; a conditional's condition, then and else are First, Second, Third.
    std::size_t First = 0;
    std::size_t Second = 0;
    std::size_t Third = 0;
};

struct CExpressionTree {
    std::vector<CNode> Nodes; // every operand before the node that uses it
    std::size_t Root = 0;
    std::string Refusal; // empty when the text is one whole expression
};

// Texts longer than this, or nested deeper, are refused: a pasted text is untrusted.
constexpr std::size_t MaxExpressionLength = 4096;
constexpr int MaxExpressionDepth = 128;

CExpressionTree ParseCExpression(std::string_view text);

// The tree written back with every operation in parentheses: "((1u << 31) | 0x7F)".
std::string ParenthesizedText(const CExpressionTree& tree);
