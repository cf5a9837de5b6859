#include "help/HelpTexts.h"

#include "CalcState.h"
#include "CommandLineValue.h"

#include <QCoreApplication>

#include <cstdint>

QString DigitKeys(int keyboardBase) {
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
    default:
        return QCoreApplication::translate("HelpTexts", "decimal");
    }
}

QString Reading(const char* example) {
    const auto read = ReadCommandLineValue(example, {}, false);
    if (!read) {
        return {};
    }
    const qint64 value = read->Signed ? static_cast<qint64>(static_cast<std::int32_t>(read->Value))
                                      : static_cast<qint64>(read->Value);
    QString words = BaseWord(read->Base);
    if (read->Base == BaseDec) {
        words += read->Signed ? QCoreApplication::translate("HelpTexts", ", signed")
                              : QCoreApplication::translate("HelpTexts", ", unsigned");
    }
    return QStringLiteral("%1: %2").arg(words).arg(value);
}

} // namespace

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
        rows.push_back({QCoreApplication::translate("HelpTexts", e.notation),
                        QString::fromLatin1(e.example), Reading(e.example)});
    }
    return rows;
}
