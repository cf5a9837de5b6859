// Random integer constant expressions of the forms the reader takes: literals of every
// base and suffix, characters, casts, every operator, nesting; and now and then a name.
// The same seed gives the same texts on every machine.
#pragma once

#include <cstdint>
#include <random>
#include <string>

class RandomCExpression {
public:
    explicit RandomCExpression(std::uint64_t seed) : random_(seed) {}

    std::string Next();

private:
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }

    std::string Expression(int depth);
    std::string Operand(int depth); // a primary, or the expression in parentheses
    std::string Literal();
    std::string IntegerLiteral(std::uint64_t value);
    std::string CharacterLiteral();
    std::string SmallCount();
    std::uint64_t InterestingValue();
    std::string TypeName();

    std::mt19937_64 random_;
};
