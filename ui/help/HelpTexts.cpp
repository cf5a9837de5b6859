/*
 * Builds help texts from the engine itself. Notation rows run each example through
 * ReadCommandLineValue, and expression rows run each through ReadCExpression, so the reading
 * column shows what those readers actually produce. DigitKeys and KeyboardBaseNote turn a keyboard
 * base into text, and only BaseChar gets a note. All words are translated under the "HelpTexts"
 * context, while the example sources stay as written.
 */
#include "help/HelpTexts.h"

#include "CExpression.h"
#include "CalcState.h"
#include "CommandLineValue.h"

#include <QCoreApplication>

#include <cstdint>

QString DigitKeys(int keyboardBase) {
    // BaseDec and any base not listed fall to the default "0 to 9".
    switch (keyboardBase) {
    case BaseBin:
        return QStringLiteral("0 1");
    case BaseOct:
        return QCoreApplication::translate("HelpTexts", "0 to 7");
    case BaseHex:
        return QCoreApplication::translate("HelpTexts", "0 to 9, A to F");
    case BaseChar:
        return QCoreApplication::translate("HelpTexts", "every printable character");
    case BaseIp:
        return QCoreApplication::translate("HelpTexts", "0 to 9 and .");
    default:
        return QCoreApplication::translate("HelpTexts", "0 to 9");
    }
}

QString KeyboardBaseNote(int keyboardBase) {
    if (keyboardBase == BaseChar) {
        return QCoreApplication::translate(
            "HelpTexts", "Keyboard input in ASCII: every printable character is a digit, "
                         "the operators too. Choose another base (Tab, Ctrl+D) to type "
                         "+ - * / and the others.");
    }
    // An empty note tells the help window to hide its label.
    return {};
}

namespace {

QString BaseWord(int base) {
    switch (base) {
    case BaseBin:
        return QCoreApplication::translate("HelpTexts", "binary");
    case BaseOct:
        return QCoreApplication::translate("HelpTexts", "octal");
    case BaseHex:
        return QCoreApplication::translate("HelpTexts", "hexadecimal");
    case BaseIp:
        return QCoreApplication::translate("HelpTexts", "IP address");
    // The default covers BaseDec, and any base not listed also reads as "decimal".
    default:
        return QCoreApplication::translate("HelpTexts", "decimal");
    }
}

QString Reading(const char* example) {
    const auto read = ReadCommandLineValue(example, {}, false);
    // A value the command-line reader rejects leaves the reading cell empty instead of showing an
    // error.
    if (!read) {
        return {};
    }
    // A signed reading reinterprets the 32 bits as int32_t: a Value of 4294967254 prints as -42
    // when Signed and as 4294967254 otherwise.
    const qint64 value = read->Signed ? static_cast<qint64>(static_cast<std::int32_t>(read->Value))
                                      : static_cast<qint64>(read->Value);
    QString words = BaseWord(read->Base);
    // Signedness is named only for decimal readings.
    if (read->Base == BaseDec) {
        words += read->Signed ? QCoreApplication::translate("HelpTexts", ", signed")
                              : QCoreApplication::translate("HelpTexts", ", unsigned");
    }
    // A reading with the hexadecimal base and Value 31 gives "hexadecimal: 31".
    return QStringLiteral("%1: %2").arg(words).arg(value);
}

} // namespace

std::vector<NotationRow> ExpressionRows() {
    struct Example {
        const char* what;
        const char* example;
    };
    // QT_TRANSLATE_NOOP only marks the descriptions for extraction; the translate call below must
    // use the same "HelpTexts" context to find them.
    static const Example examples[] = {
        {QT_TRANSLATE_NOOP("HelpTexts", "literals of every base and suffix"),
         "0x1Fu + 0b1010 + 017L"},
        {QT_TRANSLATE_NOOP("HelpTexts", "digits parted by '"), "1'000'000"},
        {QT_TRANSLATE_NOOP("HelpTexts", "characters"), "'A' + '\\n'"},
        {QT_TRANSLATE_NOOP("HelpTexts", "every operator of C, and ?:"), "(1u << 31) | 0x7F"},
        {QT_TRANSLATE_NOOP("HelpTexts", "casts to the integer types"), "(uint8_t)0x1FF"},
        {QT_TRANSLATE_NOOP("HelpTexts", "values beyond 32 bits"), "1ull << 40"},
        {QT_TRANSLATE_NOOP("HelpTexts", "what C leaves undefined"), "1 << 40"},
        {QT_TRANSLATE_NOOP("HelpTexts", "names"), "SIZE * 4"},
    };
    std::vector<NotationRow> rows;
    for (const Example& e : examples) {
        // Each call reads the examples again, so the rows always match the current reader, and a
        // refused example shows the reader's own reason.
        const ExpressionReading reading = ReadCExpression(e.example);
        const QString readAs = reading.Accepted()
                                   ? QString::fromStdString(ExpressionValueNote(reading))
                                   : QCoreApplication::translate("HelpTexts", "refused: %1")
                                         .arg(QString::fromStdString(reading.Refusal));
        rows.push_back({QCoreApplication::translate("HelpTexts", e.what),
                        QString::fromLatin1(e.example), readAs});
    }
    return rows;
}

std::vector<NotationRow> NotationRows() {
    struct Example {
        const char* notation;
        const char* example;
    };
    static const Example examples[] = {
        {"0x...", "0x1F"},
        {"&H...", "&H1F"},
        {"$...", "$1F"},
        {"...h", "1Fh"},
        {"...b", "1010b"},
        {"...u, ...ul", "42u"},
        {"...d", "-42d"},
        {"&O...", "&O17"},
        {"...q", "17q"},
        {"...o", "17o"},
        {"0...", "017"},
        {"a.b.c.d", "192.168.0.1"},
        {QT_TRANSLATE_NOOP("HelpTexts", "anything else"), "1234"},
    };
    std::vector<NotationRow> rows;
    for (const Example& e : examples) {
        // Notations without a marker still pass through translate, which returns them unchanged
        // unless a translation carries them.
        rows.push_back({QCoreApplication::translate("HelpTexts", e.notation),
                        QString::fromLatin1(e.example), Reading(e.example)});
    }
    return rows;
}
