#include "CIntegerTypes.h"

namespace {

// int, long and long long rank in that order; a type and its unsigned twin share a rank.
int RankOf(CIntType type) {
    switch (type) {
    case CIntType::Long:
    case CIntType::UnsignedLong:
        return 4;
    case CIntType::LongLong:
    case CIntType::UnsignedLongLong:
        return 5;
    default:
        return 3;
    }
}

CIntType UnsignedTwin(CIntType type) {
    switch (type) {
    case CIntType::Long:
        return CIntType::UnsignedLong;
    case CIntType::LongLong:
        return CIntType::UnsignedLongLong;
    default:
        return CIntType::UnsignedInt;
    }
}

} // namespace

int BitsOf(CIntType type) {
    switch (type) {
    case CIntType::Char:
    case CIntType::SignedChar:
    case CIntType::UnsignedChar:
        return 8;
    case CIntType::Short:
    case CIntType::UnsignedShort:
        return 16;
    case CIntType::Int:
    case CIntType::UnsignedInt:
        return 32;
    default:
        return 64;
    }
}

bool IsSignedType(CIntType type) {
    switch (type) {
    case CIntType::Char:
    case CIntType::SignedChar:
    case CIntType::Short:
    case CIntType::Int:
    case CIntType::Long:
    case CIntType::LongLong:
        return true;
    default:
        return false;
    }
}

const char* CTypeName(CIntType type) {
    switch (type) {
    case CIntType::Char:
        return "char";
    case CIntType::SignedChar:
        return "signed char";
    case CIntType::UnsignedChar:
        return "unsigned char";
    case CIntType::Short:
        return "short";
    case CIntType::UnsignedShort:
        return "unsigned short";
    case CIntType::Int:
        return "int";
    case CIntType::UnsignedInt:
        return "unsigned int";
    case CIntType::Long:
        return "long";
    case CIntType::UnsignedLong:
        return "unsigned long";
    case CIntType::LongLong:
        return "long long";
    case CIntType::UnsignedLongLong:
        return "unsigned long long";
    }
    return "int";
}

CValue ConvertedTo(CValue value, CIntType type) {
    const int bits = BitsOf(type);
    std::uint64_t result = value.Bits;
    if (bits < 64) {
        const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
        result &= mask;
        const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
        if (IsSignedType(type) && (result & signBit) != 0) {
            result |= ~mask;
        }
    }
    return {type, result};
}

CValue Promoted(CValue value) {
    return BitsOf(value.Type) < 32 ? CValue{CIntType::Int, value.Bits} : value;
}

CIntType CommonType(CIntType a, CIntType b) {
    if (a == b) {
        return a;
    }
    if (IsSignedType(a) == IsSignedType(b)) {
        return RankOf(a) >= RankOf(b) ? a : b;
    }
    const CIntType unsignedOne = IsSignedType(a) ? b : a;
    const CIntType signedOne = IsSignedType(a) ? a : b;
    if (RankOf(unsignedOne) >= RankOf(signedOne)) {
        return unsignedOne;
    }
    if (BitsOf(signedOne) > BitsOf(unsignedOne)) {
        return signedOne;
    }
    return UnsignedTwin(signedOne);
}

bool IsNegative(CValue value) {
    return IsSignedType(value.Type) && static_cast<std::int64_t>(value.Bits) < 0;
}

std::string DecimalText(CValue value) {
    if (IsNegative(value)) {
        // The magnitude in unsigned arithmetic, so that the least value has one too.
        return "-" + std::to_string(~value.Bits + 1);
    }
    return std::to_string(value.Bits);
}
