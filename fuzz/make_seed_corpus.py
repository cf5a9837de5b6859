#!/usr/bin/env python3
"""Writes the named seeds of the fuzz targets: the texts the calculator writes and reads.

Run from anywhere; it writes its seeds into fuzz/corpus/<target>/ and leaves every other
file there alone: the inputs that `make fuzz-long` merged in stay.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"

# Selector byte of fuzz_parsers: low three bits choose the parser, 0x08 sets Signed.
BIN, OCT, DEC, HEX, IP, CHARS, PREPARE, IN_BASE = range(8)
SIGNED = 0x08

PARSER_SEEDS = {
    "bin_ia": (BIN, "00000000000000000000000000101010B"),
    "bin_view": (BIN, "1000 0000 0000 0000 0000 0000 0000 0001"),
    "bin_33_ones": (BIN, "1" * 33),
    "oct_c": (OCT, "037777777777"),
    "oct_ia": (OCT, "52O"),
    "oct_iaq": (OCT, "52Q"),
    "oct_basic": (OCT, "&O17"),
    "oct_view": (OCT, "37 777 777 777"),
    "oct_overflow": (OCT, "40000000000"),
    "dec_grouped": (DEC, "4,294,967,295"),
    "dec_unsigned_overflow": (DEC, "4294967296"),
    "dec_signed_min": (DEC | SIGNED, "-2,147,483,648"),
    "dec_signed_double_minus": (DEC | SIGNED, "--5"),
    "dec_gmk": (DEC | SIGNED, "1.500K"),
    "hex_c": (HEX, "0x0000002A"),
    "hex_ia": (HEX, "0FFFFFFFFH"),
    "hex_ma": (HEX, "$0000002A"),
    "hex_basic": (HEX, "&H0000002A"),
    "hex_view": (HEX, "1234 ABCD"),
    "hex_long": (HEX, "0000000012345678"),
    "ip_dotted": (IP, "192.168.0.1"),
    "ip_line": (IP, "IP Address: < 192 . 168 . 000 . 001 >"),
    "ip_five": (IP, "1.2.3.4.5"),
    "ip_overflow": (IP, "256.1.1.1"),
    "chars": (CHARS, "A&BC"),
    "chars_controls": (CHARS, "A\tB\x80\xffCDE"),
    "prepare": (PREPARE, " \t0X1F AbC\r\n"),
    "in_base": (IN_BASE, "10.0.0.1"),
}

# fuzz_detect_notation: byte 0 = switch length (low three bits) | 0x80 for signed.
DETECT_SEEDS = {
    "hex_c": (0x80, "", "0x1F"),
    "hex_basic": (0, "", "&H1F"),
    "hex_ma": (0, "", "$1f"),
    "hex_suffix": (0, "", "0FFFFFFFFH"),
    "bin_suffix": (0, "", "1010b"),
    "unsigned": (0x80, "", "42UL"),
    "signed": (0, "", "-42d"),
    "oct_basic": (0, "", "&o17"),
    "oct_q": (0, "", "17q"),
    "oct_zero": (0, "", "017"),
    "ip": (0, "", "192.168.0.1"),
    "ip_octal": (0, "", "010.0.0.1"),
    "plain": (0x80, "", " -42 "),
    "switch_h": (2, "-h", "1F"),
    "switch_b": (2, "-b", "1010"),
    "switch_o": (2, "-o", "777"),
    "switch_u": (2, "-u", "4294967295"),
    "switch_d": (0x82, "-d", "-2147483648"),
    "switch_ip": (3, "-ip", "10.0.0.1"),
    "switch_unknown": (2, "/h", "42"),
}

# fuzz_strict_reader: byte 0 = switch (bits 0-2: none, -h, -b, -o, -u, -d, -ip, -f) |
# range (bits 3-4: none, --signed, --unsigned) | separator (bits 5-6: , . U+202F ').
NONE, SW_H, SW_B, SW_O, SW_U, SW_D, SW_IP, SW_F = range(8)
SIGNED_RANGE, UNSIGNED_RANGE = 0x08, 0x10
POINT, NARROW_SPACE, APOSTROPHE = 0x20, 0x40, 0x60

STRICT_SEEDS = {
    "hex_c": (NONE, "0xC0A8012D"),
    "hex_ia": (NONE, "0C0A8012DH"),
    "hex_ma": (NONE, "$FFFFFFFF"),
    "hex_basic": (NONE, "&H0000002A"),
    "hex_joined": (NONE, "0x1234_5678"),
    "hex_too_big": (NONE, "0x123456789"),
    "bin_prefix": (NONE, "0b101"),
    "bin_ia": (NONE, "00000000000000000000000000101010B"),
    "oct_prefix": (NONE, "0o17"),
    "oct_c": (NONE, "037777777777"),
    "oct_q": (NONE, "52Q"),
    "dec_grouped": (NONE, "4,294,967,295"),
    "dec_too_big": (NONE, "4294967296"),
    "dec_signed": (SIGNED_RANGE, "-2147483648"),
    "dec_unsigned_minus": (UNSIGNED_RANGE, "-1"),
    "dec_point_groups": (POINT, "1.234.567"),
    "dec_narrow_space": (NARROW_SPACE, "1\u202f234"),
    "dec_apostrophe": (APOSTROPHE, "1'000'000"),
    "dec_suffix": (NONE, "-42d"),
    "ip": (NONE, "192.168.1.45"),
    "ip_leading_zero": (NONE, "010.0.0.1"),
    "float_suffix": (NONE, "-0.1f"),
    "float_subnormal": (NONE, "1e-45f"),
    "fraction": (NONE, "10.1"),
    "switch_hex": (SW_H, "1FFFFFFFF"),
    "switch_bin": (SW_B, "1010"),
    "switch_oct": (SW_O, "777"),
    "switch_unsigned": (SW_U, "4294967295u"),
    "switch_signed": (SW_D, "-42"),
    "switch_ip": (SW_IP, "10.0.0.1"),
    "switch_float": (SW_F, "-inf"),
    "switch_float_nan": (SW_F, "nan(0x1)"),
    "junk": (NONE, "42 43"),
}

# fuzz_c_expression: the text alone, as pasted.
EXPRESSION_SEEDS = {
    "issue_or": "(1u << 31) | 0x7F",
    "mask": "(1 << 12) - 1",
    "char_plus": "'A' + 1",
    "escapes": "'\\n' + '\\x41' - '\\101' + '\\0'",
    "cast_stdint": "(uint8_t)0x1FF + (int64_t)-1",
    "cast_keywords": "(unsigned long long)(signed char)200",
    "separators": "1'000'000 + 0b1010'1010 + 0x7'F",
    "suffixes": "42ULL + 42lu + 017L + 0XffU",
    "conditional": "1 < 2 ? -1 : 0u",
    "logical": "!0 && (3 >= 2 || 1 / 0)",
    "ruled_out": "(0 == 1) && 1 / 0",
    "overflow": "2147483647 + 1",
    "shift_too_far": "1 << 40",
    "negative_shift": "-1 << 1",
    "bits_lost": "1ull << 40",
    "name": "SIZE * 4",
    "nested": "((((((((1))))))))",
    "unbalanced": "(1 + (2",
    "float": "1.5e3",
}

# fuzz_float_text: the text alone; its first four bytes are also read as a float's bits.
FLOAT_SEEDS = {
    "one_and_half": "1.5",
    "tenth": "-0.1",
    "subnormal": "1e-45",
    "largest": "3.4028235e38",
    "too_large": "3.4028236e38",
    "too_small": "7e-46",
    "exponent_plus": "2.5E+3",
    "point_first": ".5",
    "point_last": "1.",
    "joined": "1_000.5",
    "joined_apostrophe": "-1'000.25",
    "joined_misplaced": "1_.5",
    "infinity": "-Infinity",
    "nan": "nan",
    "nan_payload": "nan(0x1)",
    "nan_payload_wide": "-nan(0x7FFFFF)",
    "huge_exponent": "0e999999999999",
}

# fuzz_field_text: byte 0 = the numbering (0 "31 - 0" ... 7 "32 - 63", 8 and 9 unknown).
FIELD_SEEDS = {
    "colon": (0, "11:8"),
    "dots": (0, "8..11"),
    "dash_blanks": (0, "15 - 8"),
    "brackets": (0, "[11:8]"),
    "one_bit": (0, "[5]"),
    "whole_word": (0, "31:0"),
    "msb0": (1, "[16:23]"),
    "halves": (2, "1.3:0.4"),
    "halves_reversed": (3, "0.0:1.15"),
    "bytes": (4, "[1.3:1.0]"),
    "bytes_msb0": (5, "3.7"),
    "high_word": (6, "63:32"),
    "high_word_msb0": (7, "32..39"),
    "unknown_numbering": (8, "7:0"),
    "out_of_range": (0, "32:0"),
    "group_out_of_range": (4, "4.0"),
    "empty_brackets": (0, "[]"),
}

# fuzz_conv_arguments: the arguments, each ended by a zero byte.
CONV_ARGUMENT_SEEDS = {
    "values": ["42", "0x1F", "-5"],
    "switch_signed": ["-h", "--signed", "FF"],
    "to_list": ["--to", "c,hex,float", "1.5f"],
    "to_equals": ["--to=bin,perm", "0755"],
    "to_repeat": ["--to", "c,c", "1"],
    "to_unknown": ["--to", "nope", "1"],
    "field": ["--field", "15:8", "0xC0A8012D"],
    "field_equals": ["--field=[7:0]", "--json", "258"],
    "field_bad": ["--field", "40:0", "1"],
    "json_lenient": ["--json", "--lenient", "0x1Fzz"],
    "float_lenient": ["-f", "--lenient", "1"],
    "two_switches": ["-h", "-b", "1"],
    "double_dash": ["--", "-h", "--help"],
    "minus_value": ["-42d", "-.5f", "-inf"],
    "help_late": ["42", "--help"],
    "version": ["--version"],
    "unknown_option": ["--frobnicate"],
    "missing_to": ["--to"],
    "no_values": ["--unsigned"],
}


def write(directory: pathlib.Path, name: str, data: bytes) -> None:
    directory.mkdir(parents=True, exist_ok=True)
    (directory / name).write_bytes(data)


def main() -> None:
    for name, (selector, text) in PARSER_SEEDS.items():
        write(ROOT / "fuzz_parsers", name, bytes([selector]) + text.encode("latin-1"))
    for name, (head, switch, value) in DETECT_SEEDS.items():
        write(ROOT / "fuzz_detect_notation", name,
              bytes([head]) + switch.encode("ascii") + value.encode("ascii"))
    for name, (head, text) in STRICT_SEEDS.items():
        write(ROOT / "fuzz_strict_reader", name, bytes([head]) + text.encode("utf-8"))
    for name, text in EXPRESSION_SEEDS.items():
        write(ROOT / "fuzz_c_expression", name, text.encode("ascii"))
    for name, text in FLOAT_SEEDS.items():
        write(ROOT / "fuzz_float_text", name, text.encode("ascii"))
    for name, (scheme, text) in FIELD_SEEDS.items():
        write(ROOT / "fuzz_field_text", name, bytes([scheme]) + text.encode("ascii"))
    for name, arguments in CONV_ARGUMENT_SEEDS.items():
        write(ROOT / "fuzz_conv_arguments", name, b"\0".join(a.encode("ascii") for a in arguments))


if __name__ == "__main__":
    main()
