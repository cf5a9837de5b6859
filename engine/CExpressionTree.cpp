#include "CExpressionTree.h"

#include "CLiterals.h"
#include "Phrases.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class TokenKind : std::uint8_t { End, Number, Character, Name, Punctuator };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string_view Text;
};

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || IsDigit(c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The punctuators of the expressions read, longest first.
constexpr std::array<std::string_view, 24> Punctuators{
    "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "(", ")", "+", "-",
    "~",  "!",  "*",  "/",  "%",  "<",  ">",  "&",  "^", "|", "?", ":"};

struct BinaryLevel {
    std::array<std::string_view, 4> Symbols;
    std::array<COperator, 4> Operators;
};

// From the loosest binding to the tightest; ?: is looser still, the unary operators and
// casts tighter.
constexpr std::array<BinaryLevel, 10> BinaryLevels{{
    {{"||"}, {COperator::LogicalOr}},
    {{"&&"}, {COperator::LogicalAnd}},
    {{"|"}, {COperator::BitOr}},
    {{"^"}, {COperator::BitXor}},
    {{"&"}, {COperator::BitAnd}},
    {{"==", "!="}, {COperator::Equal, COperator::NotEqual}},
    {{"<", "<=", ">", ">="},
     {COperator::Less, COperator::LessEqual, COperator::Greater, COperator::GreaterEqual}},
    {{"<<", ">>"}, {COperator::ShiftLeft, COperator::ShiftRight}},
    {{"+", "-"}, {COperator::Add, COperator::Subtract}},
    {{"*", "/", "%"}, {COperator::Multiply, COperator::Divide, COperator::Remainder}},
}};

// The names a cast may use besides the keywords, as <stdint.h> and <stddef.h> define them.
struct TypeName {
    std::string_view Name;
    CIntType Type;
};
constexpr std::array<TypeName, 9> TypedefNames{{
    {"int8_t", CIntType::SignedChar},
    {"uint8_t", CIntType::UnsignedChar},
    {"int16_t", CIntType::Short},
    {"uint16_t", CIntType::UnsignedShort},
    {"int32_t", CIntType::Int},
    {"uint32_t", CIntType::UnsignedInt},
    {"int64_t", CIntType::Long},
    {"uint64_t", CIntType::UnsignedLong},
    {"size_t", CIntType::UnsignedLong},
}};

bool IsTypeKeyword(std::string_view name) {
    return name == "char" || name == "short" || name == "int" || name == "long" ||
           name == "signed" || name == "unsigned";
}

std::optional<CIntType> TypedefType(std::string_view name) {
    for (const TypeName& known : TypedefNames) {
        if (known.Name == name) {
            return known.Type;
        }
    }
    return std::nullopt;
}

// The keywords of one type in any order, as C allows: "unsigned long int", "long unsigned".
std::optional<CIntType> TypeOfKeywords(const std::vector<std::string_view>& words) {
    int signs = 0;
    int unsignedWords = 0;
    int chars = 0;
    int shorts = 0;
    int ints = 0;
    int longs = 0;
    for (const std::string_view word : words) {
        signs += word == "signed" ? 1 : 0;
        unsignedWords += word == "unsigned" ? 1 : 0;
        chars += word == "char" ? 1 : 0;
        shorts += word == "short" ? 1 : 0;
        ints += word == "int" ? 1 : 0;
        longs += word == "long" ? 1 : 0;
    }
    if (signs + unsignedWords > 1 || chars > 1 || shorts > 1 || ints > 1 || longs > 2 ||
        (chars + shorts > 0 && longs > 0) || (chars > 0 && (shorts > 0 || ints > 0))) {
        return std::nullopt;
    }
    const bool isUnsigned = unsignedWords > 0;
    if (chars > 0) {
        return isUnsigned  ? CIntType::UnsignedChar
               : signs > 0 ? CIntType::SignedChar
                           : CIntType::Char;
    }
    if (shorts > 0) {
        return isUnsigned ? CIntType::UnsignedShort : CIntType::Short;
    }
    if (longs == 2) {
        return isUnsigned ? CIntType::UnsignedLongLong : CIntType::LongLong;
    }
    if (longs == 1) {
        return isUnsigned ? CIntType::UnsignedLong : CIntType::Long;
    }
    return isUnsigned ? CIntType::UnsignedInt : CIntType::Int;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    CExpressionTree Parse() {
        if (text_.size() > MaxExpressionLength) {
            return Refused(Filled(Phrase("CExpression", "longer than %1 characters"),
                                  {std::to_string(MaxExpressionLength)}));
        }
        Advance();
        if (token_.Kind == TokenKind::End && refusal_.empty()) {
            return Refused(Phrase("CExpression", "no expression to read"));
        }
        const std::size_t root = Conditional();
        if (refusal_.empty() && token_.Kind != TokenKind::End) {
            Refuse(Filled(Phrase("CExpression", "%1 after a complete expression"),
                          {Described(token_)}));
        }
        if (!refusal_.empty()) {
            return Refused(refusal_);
        }
        tree_.Root = root;
        return std::move(tree_);
    }

private:
    CExpressionTree Refused(std::string reason) {
        CExpressionTree refused;
        refused.Refusal = std::move(reason);
        return refused;
    }

    void Refuse(std::string reason) {
        if (refusal_.empty()) {
            refusal_ = std::move(reason);
        }
        token_ = {}; // nothing more is read
    }

    bool Failed() const { return !refusal_.empty(); }

    // The next token into token_; a character no token begins with refuses the text.
    void Advance() {
        while (at_ < text_.size() && IsBlank(text_[at_])) {
            ++at_;
        }
        if (at_ == text_.size() || Failed()) {
            token_ = {};
            return;
        }
        const std::size_t start = at_;
        const char c = text_[at_];
        if (IsDigit(c)) {
            // A number runs over letters, digits and ' between them, as a preprocessing
            // number does, so "0x1G" and "1.5" are refused whole.
            while (at_ < text_.size()) {
                const char next = text_[at_];
                const bool separator =
                    next == '\'' && at_ + 1 < text_.size() && IsNameChar(text_[at_ + 1]);
                if (!IsNameChar(next) && next != '.' && !separator) {
                    break;
                }
                ++at_;
            }
            token_ = {TokenKind::Number, text_.substr(start, at_ - start)};
        } else if (IsNameStart(c)) {
            while (at_ < text_.size() && IsNameChar(text_[at_])) {
                ++at_;
            }
            token_ = {TokenKind::Name, text_.substr(start, at_ - start)};
        } else if (c == '\'') {
            ++at_;
            while (at_ < text_.size() && text_[at_] != '\'' && text_[at_] != '\n') {
                at_ +=
                    text_[at_] == '\\' && at_ + 1 < text_.size() ? std::size_t{2} : std::size_t{1};
            }
            at_ = std::min(at_ + 1, text_.size());
            token_ = {TokenKind::Character, text_.substr(start, at_ - start)};
        } else {
            for (const std::string_view punctuator : Punctuators) {
                if (text_.substr(at_).starts_with(punctuator)) {
                    at_ += punctuator.size();
                    token_ = {TokenKind::Punctuator, punctuator};
                    return;
                }
            }
            Refuse(Filled(Phrase("CExpression", "%1 is not part of a C expression"),
                          {Quoted(text_.substr(at_, 1))}));
        }
    }

    static std::string Quoted(std::string_view text) {
        std::string quoted = "\"";
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            if (code < 0x20 || code >= 0x7F) {
                static constexpr char Hex[] = "0123456789ABCDEF";
                quoted += "\\x";
                quoted += Hex[code >> 4];
                quoted += Hex[code & 15];
            } else {
                quoted += c;
            }
        }
        return quoted + "\"";
    }

    static std::string Described(const Token& token) {
        return token.Kind == TokenKind::End ? Phrase("CExpression", "the end of the text")
                                            : Quoted(token.Text.substr(0, 32));
    }

    bool IsPunctuator(std::string_view symbol) const {
        return token_.Kind == TokenKind::Punctuator && token_.Text == symbol;
    }

    void Expect(std::string_view symbol) {
        if (!IsPunctuator(symbol)) {
            Refuse(Filled(Phrase("CExpression", "expected %1 before %2"),
                          {Quoted(symbol), Described(token_)}));
            return;
        }
        Advance();
    }

    std::size_t Add(CNode node, int depth) {
        if (depth > MaxExpressionDepth) {
            Refuse(Filled(Phrase("CExpression", "nested deeper than %1 levels"),
                          {std::to_string(MaxExpressionDepth)}));
        }
        tree_.Nodes.push_back(std::move(node));
        depths_.push_back(depth);
        return tree_.Nodes.size() - 1;
    }

    int DepthOf(std::size_t node) const { return node < depths_.size() ? depths_[node] : 0; }

    // Every way into a deeper level passes here, so that the reader's own stack stays
    // bounded; a tree within its depth never nests deeper than this when written back.
    bool Deeper() {
        if (++nesting_ > 2 * MaxExpressionDepth) {
            Refuse(Filled(Phrase("CExpression", "nested deeper than %1 levels"),
                          {std::to_string(MaxExpressionDepth)}));
        }
        return !Failed();
    }

    std::size_t Conditional() {
        const std::size_t condition = Binary(0);
        if (Failed() || !IsPunctuator("?")) {
            return condition;
        }
        Advance();
        if (!Deeper()) {
            return 0;
        }
        const std::size_t then = Conditional();
        Expect(":");
        const std::size_t otherwise = Failed() ? 0 : Conditional();
        --nesting_;
        if (Failed()) {
            return 0;
        }
        CNode node;
        node.Kind = CNodeKind::Conditional;
        node.First = condition;
        node.Second = then;
        node.Third = otherwise;
        const int depth = 1 + std::max({DepthOf(condition), DepthOf(then), DepthOf(otherwise)});
        return Add(std::move(node), depth);
    }

    std::optional<COperator> BinaryOperatorAt(std::size_t level) const {
        if (token_.Kind != TokenKind::Punctuator) {
            return std::nullopt;
        }
        const BinaryLevel& binary = BinaryLevels[level];
        for (std::size_t i = 0; i < binary.Symbols.size(); ++i) {
            if (!binary.Symbols[i].empty() && binary.Symbols[i] == token_.Text) {
                return binary.Operators[i];
            }
        }
        return std::nullopt;
    }

    // The operators of one level group from the left.
    std::size_t Binary(std::size_t level) {
        const auto operand = [this, level] {
            return level + 1 < BinaryLevels.size() ? Binary(level + 1) : Unary();
        };
        std::size_t left = operand();
        while (!Failed()) {
            const std::optional<COperator> op = BinaryOperatorAt(level);
            if (!op) {
                break;
            }
            Advance();
            const std::size_t right = operand();
            if (Failed()) {
                break;
            }
            CNode node;
            node.Kind = CNodeKind::Binary;
            node.Operator = *op;
            node.First = left;
            node.Second = right;
            left = Add(std::move(node), 1 + std::max(DepthOf(left), DepthOf(right)));
        }
        return left;
    }

    std::optional<COperator> UnaryOperator() const {
        if (IsPunctuator("+")) {
            return COperator::Plus;
        }
        if (IsPunctuator("-")) {
            return COperator::Negate;
        }
        if (IsPunctuator("~")) {
            return COperator::Complement;
        }
        if (IsPunctuator("!")) {
            return COperator::LogicalNot;
        }
        return std::nullopt;
    }

    bool NameStartsType(std::string_view name) const {
        return IsTypeKeyword(name) || TypedefType(name).has_value();
    }

    std::size_t Unary() {
        if (!Deeper()) {
            return 0;
        }
        std::size_t result = 0;
        if (const std::optional<COperator> op = UnaryOperator()) {
            Advance();
            const std::size_t operand = Unary();
            if (!Failed()) {
                CNode node;
                node.Kind = CNodeKind::Unary;
                node.Operator = *op;
                node.First = operand;
                result = Add(std::move(node), 1 + DepthOf(operand));
            }
        } else if (IsPunctuator("(")) {
            Advance();
            if (token_.Kind == TokenKind::Name && NameStartsType(token_.Text)) {
                result = CastOf(TypeInParentheses());
            } else {
                result = Conditional();
                Expect(")");
            }
        } else {
            result = Primary();
        }
        --nesting_;
        return result;
    }

    // The type of a cast up to its closing parenthesis.
    std::optional<CIntType> TypeInParentheses() {
        std::vector<std::string_view> words;
        std::string spelled;
        while (token_.Kind == TokenKind::Name && NameStartsType(token_.Text)) {
            words.push_back(token_.Text);
            spelled += (spelled.empty() ? "" : " ") + std::string(token_.Text);
            Advance();
            if (words.size() > 4) {
                break;
            }
        }
        std::optional<CIntType> type;
        if (words.size() == 1 && TypedefType(words.front())) {
            type = TypedefType(words.front());
        } else if (std::none_of(words.begin(), words.end(),
                                [](std::string_view w) { return TypedefType(w).has_value(); })) {
            type = TypeOfKeywords(words);
        }
        if (!type) {
            Refuse(Filled(Phrase("CExpression", "%1 is not an integer type"), {Quoted(spelled)}));
            return std::nullopt;
        }
        Expect(")");
        return type;
    }

    std::size_t CastOf(std::optional<CIntType> type) {
        if (Failed()) {
            return 0;
        }
        const std::size_t operand = Unary();
        if (Failed()) {
            return 0;
        }
        CNode node;
        node.Kind = CNodeKind::Cast;
        node.CastType = *type;
        node.First = operand;
        return Add(std::move(node), 1 + DepthOf(operand));
    }

    std::size_t Primary() {
        const Token token = token_;
        if (token.Kind == TokenKind::Number || token.Kind == TokenKind::Character) {
            const LiteralReading literal = token.Kind == TokenKind::Number
                                               ? ReadIntegerLiteral(token.Text)
                                               : ReadCharacterLiteral(token.Text);
            if (!literal.Refusal.empty()) {
                Refuse(literal.Refusal);
                return 0;
            }
            Advance();
            CNode node;
            node.Kind = CNodeKind::Literal;
            node.Literal = literal.Value;
            node.Spelling = std::string(token.Text);
            return Add(std::move(node), 1);
        }
        if (token.Kind == TokenKind::Name) {
            Refuse(Filled(Phrase("CExpression", "unknown name %1"), {Quoted(token.Text)}));
        } else {
            Refuse(Filled(Phrase("CExpression", "expected a value before %1"), {Described(token)}));
        }
        return 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Token token_;
    CExpressionTree tree_;
    std::vector<int> depths_;
    int nesting_ = 0;
    std::string refusal_;
};

void WriteNode(const CExpressionTree& tree, std::size_t index, std::string& out) {
    const CNode& node = tree.Nodes[index];
    switch (node.Kind) {
    case CNodeKind::Literal:
        out += node.Spelling;
        return;
    case CNodeKind::Unary:
        out += "(";
        out += OperatorSymbol(node.Operator);
        WriteNode(tree, node.First, out);
        out += ")";
        return;
    case CNodeKind::Binary:
        out += "(";
        WriteNode(tree, node.First, out);
        out += " ";
        out += OperatorSymbol(node.Operator);
        out += " ";
        WriteNode(tree, node.Second, out);
        out += ")";
        return;
    case CNodeKind::Conditional:
        out += "(";
        WriteNode(tree, node.First, out);
        out += " ? ";
        WriteNode(tree, node.Second, out);
        out += " : ";
        WriteNode(tree, node.Third, out);
        out += ")";
        return;
    case CNodeKind::Cast:
        out += "((";
        out += CTypeName(node.CastType);
        out += ")";
        WriteNode(tree, node.First, out);
        out += ")";
        return;
    }
}

} // namespace

const char* OperatorSymbol(COperator op) {
    switch (op) {
    case COperator::Plus:
    case COperator::Add:
        return "+";
    case COperator::Negate:
    case COperator::Subtract:
        return "-";
    case COperator::Complement:
        return "~";
    case COperator::LogicalNot:
        return "!";
    case COperator::Multiply:
        return "*";
    case COperator::Divide:
        return "/";
    case COperator::Remainder:
        return "%";
    case COperator::ShiftLeft:
        return "<<";
    case COperator::ShiftRight:
        return ">>";
    case COperator::Less:
        return "<";
    case COperator::LessEqual:
        return "<=";
    case COperator::Greater:
        return ">";
    case COperator::GreaterEqual:
        return ">=";
    case COperator::Equal:
        return "==";
    case COperator::NotEqual:
        return "!=";
    case COperator::BitAnd:
        return "&";
    case COperator::BitXor:
        return "^";
    case COperator::BitOr:
        return "|";
    case COperator::LogicalAnd:
        return "&&";
    case COperator::LogicalOr:
        return "||";
    }
    return "";
}

CExpressionTree ParseCExpression(std::string_view text) {
    return Parser(text).Parse();
}

std::string ParenthesizedText(const CExpressionTree& tree) {
    std::string out;
    if (tree.Refusal.empty() && !tree.Nodes.empty()) {
        WriteNode(tree, tree.Root, out);
    }
    return out;
}
