// The key table as the handlers read it: the commands of keys with their modifiers (the
// design's lower-cased Ctrl letters among them), no binding hidden behind another, and the
// README's key table naming the same keys with the same words.
#include "keys/KeyTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <set>

namespace {

// Each flag is set when its letter appears anywhere in the text, so order does not matter and
// other letters are ignored: "CAS" sets all three, and "" gives no modifiers at all.
ShiftState Mods(const QString& text) {
    ShiftState s;
    s.Ctrl = text.contains(QLatin1Char('C'));
    s.Shift = text.contains(QLatin1Char('S'));
    s.Alt = text.contains(QLatin1Char('A'));
    return s;
}

// The README's "### Keys" table: each row's two cells as a person reads them.
QList<QPair<QString, QString>> ReadmeKeyRows() {
    // TARNWICK_README is a path given by the build. If the file cannot be opened, the result is an
    // empty list, which readmeTableNamesTheWindowsKeys reports as a missing key table.
    QFile file(QStringLiteral(TARNWICK_README));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<QPair<QString, QString>> rows;
    // Lines before the "### Keys" heading are skipped. The first later line that starts with '#'
    // is any following heading, and it ends the scan.
    bool inKeys = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("### Keys"))) {
            inKeys = true;
            continue;
        }
        if (!inKeys) {
            continue;
        }
        if (line.startsWith(QLatin1String("#"))) {
            break;
        }
        // Only table rows are kept; the separator row and the header row are dropped.
        if (!line.startsWith(QLatin1Char('|')) || line.startsWith(QLatin1String("|---")) ||
            line.startsWith(QLatin1String("| Key |"))) {
            continue;
        }
        // Cells are split at bars that are not escaped; code spans lose their backticks.
        QString text = line;
        // Escaped bars are swapped for U+0001 so the split does not cut at them, then turned back
        // into plain bars in each cell. For example, "| `Ctrl+\|` | Foo |" yields the cells
        // "Ctrl+|" and "Foo".
        text.replace(QLatin1String("\\|"), QChar(0x1));
        // SkipEmptyParts drops the empty pieces outside the first and last bar. It drops any empty
        // cell too, which leaves such a row with fewer than two cells.
        QStringList cells = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (QString& cell : cells) {
            cell = cell.trimmed().remove(QLatin1Char('`')).replace(QChar(0x1), QLatin1Char('|'));
        }
        // A row with any other cell count is dropped silently rather than failing the test.
        if (cells.size() == 2) {
            rows.append({cells.at(0), cells.at(1)});
        }
    }
    return rows;
}

} // namespace

// Checks the lookup functions of the key table against expected commands, against reachability,
// and against the README.
class KeyTableTest : public QObject {
    Q_OBJECT

private slots:
    // Places and commands travel as ints so that a failing comparison prints both numbers.
    // Modifiers are letter codes read by Mods.
    void keyDown_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("mods");
        QTest::addColumn<int>("command");
        const int w = int(KeyPlace::Window);
        const int c = int(KeyPlace::BitCursor);
        const int h = int(KeyPlace::Help);
        QTest::newRow("Ctrl+A") << w << int('A') << "C" << int(KeyCommand::InAscii);
        // Some keys share a code with a letter. As the row names say, under Ctrl such a code can
        // be handled as that letter.
        QTest::newRow("Ctrl+keypad 1 acts as Ctrl+A") << w << 97 << "C" << int(KeyCommand::InAscii);
        QTest::newRow("Ctrl+F5 acts as Ctrl+T")
            << w << 116 << "C" << int(KeyCommand::ToggleStayOnTop);
        QTest::newRow("Ctrl+Alt+Shift+B") << w << int('B') << "CAS" << int(KeyCommand::InBinary);
        QTest::newRow("Ctrl+Z") << w << int('Z') << "C" << int(KeyCommand::Undo);
        QTest::newRow("Ctrl+Shift+Z") << w << int('Z') << "CS" << int(KeyCommand::Redo);
        QTest::newRow("Ctrl+F10 acts as Ctrl+Y") << w << Vk::F10 << "C" << int(KeyCommand::Redo);
        QTest::newRow("Ctrl+Shift+F10 opens a menu")
            << w << Vk::F10 << "CS" << int(KeyCommand::BitNumberingMenu);
        QTest::newRow("Shift+F10") << w << Vk::F10 << "S" << int(KeyCommand::KeyboardBaseMenu);
        QTest::newRow("Alt+Menu") << w << Vk::Apps << "A" << int(KeyCommand::None);
        QTest::newRow("Ctrl+E") << w << int('E') << "C" << int(KeyCommand::ToggleInspector);
        QTest::newRow("Ctrl+Shift+E") << w << int('E') << "CS" << int(KeyCommand::None);
        // Here the same kind of shared code is expected to reach no command, unlike the keypad 1
        // row above.
        QTest::newRow("Ctrl+keypad 5 is no Ctrl+E") << w << 101 << "C" << int(KeyCommand::None);
        QTest::newRow("Shift+F6") << w << Vk::F6 << "S" << int(KeyCommand::InspectorLast);
        QTest::newRow("F1") << w << Vk::F1 << "" << int(KeyCommand::ToggleHelp);
        QTest::newRow("Shift+F1") << w << Vk::F1 << "S" << int(KeyCommand::None);
        QTest::newRow("Ctrl+F1 acts as Ctrl+p: nothing")
            << w << Vk::F1 << "C" << int(KeyCommand::None);
        QTest::newRow("F7") << w << Vk::F7 << "" << int(KeyCommand::ToggleBitCursor);
        QTest::newRow("Ctrl+F7 acts as Ctrl+V") << w << Vk::F7 << "C" << int(KeyCommand::Paste);
        QTest::newRow("Left on X") << w << Vk::Left << "" << int(KeyCommand::ShiftLeft);
        QTest::newRow("Shift+Left on X") << w << Vk::Left << "S" << int(KeyCommand::None);
        QTest::newRow("Ctrl+Left rotates") << w << Vk::Left << "C" << int(KeyCommand::RotateLeft);
        QTest::newRow("Ctrl+Shift+Right rotates Y")
            << w << Vk::Right << "CS" << int(KeyCommand::RotateRightByX);
        // Ctrl+Alt with an arrow is expected to reach nothing; the row name leaves it to the
        // desktop.
        QTest::newRow("Ctrl+Alt+Left: the desktop's")
            << w << Vk::Left << "CA" << int(KeyCommand::None);
        QTest::newRow("Ctrl+Shift+M") << w << int('M') << "CS" << int(KeyCommand::MaskLeft);
        QTest::newRow("F2") << w << Vk::F2 << "" << int(KeyCommand::CopyAll);
        QTest::newRow("F9") << w << Vk::F9 << "" << int(KeyCommand::PasteExpression);
        QTest::newRow("Ctrl+F9 acts as Ctrl+X") << w << Vk::F9 << "C" << int(KeyCommand::Copy);
        QTest::newRow("Left on the cells") << c << Vk::Left << "" << int(KeyCommand::CursorLeft);
        QTest::newRow("End on the cells") << c << Vk::End << "" << int(KeyCommand::CursorLast);
        QTest::newRow("Space on the cells")
            << c << Vk::Space << "" << int(KeyCommand::CursorToggle);
        QTest::newRow("Escape on the cells")
            << c << Vk::Escape << "" << int(KeyCommand::CursorLeave);
        QTest::newRow("Up on the cells: X's") << c << Vk::Up << "" << int(KeyCommand::None);
        QTest::newRow("Escape in help") << h << Vk::Escape << "" << int(KeyCommand::CloseHelp);
        QTest::newRow("F1 in help") << h << Vk::F1 << "" << int(KeyCommand::CloseHelp);
    }

    void keyDown() {
        QFETCH(int, place);
        QFETCH(int, key);
        QFETCH(QString, mods);
        QFETCH(int, command);
        QCOMPARE(int(CommandOfKeyDown(KeyPlace(place), key, Mods(mods))), command);
    }

    // Tab acts only on release: its key-down always gives None, and Ctrl+Tab goes back a base just
    // as Shift+Tab does.
    void tabIsMatchedOnRelease() {
        const auto up = [](const char* mods) {
            return CommandOfKeyUp(KeyPlace::Window, Vk::Tab, Mods(QLatin1String(mods)));
        };
        QCOMPARE(up(""), KeyCommand::NextBase);
        QCOMPARE(up("S"), KeyCommand::PreviousBase);
        QCOMPARE(up("C"), KeyCommand::PreviousBase);
        QCOMPARE(up("A"), KeyCommand::None);
        QCOMPARE(CommandOfKeyDown(KeyPlace::Window, Vk::Tab, {}), KeyCommand::None);
    }

    // Typed characters are looked up by place, so an operator character in BitCursor gives None.
    void typedOperators() {
        QCOMPARE(CommandOfCharacter(KeyPlace::Window, '%'), KeyCommand::Modulo);
        QCOMPARE(CommandOfCharacter(KeyPlace::Window, '~'), KeyCommand::Invert);
        QCOMPARE(CommandOfCharacter(KeyPlace::Window, 'q'), KeyCommand::None);
        QCOMPARE(CommandOfCharacter(KeyPlace::Window, '#'), KeyCommand::CountOnes);
        QCOMPARE(CommandOfCharacter(KeyPlace::BitCursor, '+'), KeyCommand::None);
    }

    // A binding no key combination reaches is a key the list promises and the handler
    // never runs: one row put where another's binding already matches.
    void everyBindingIsReachable() {
        // A binding with key 0 is a typed-character binding. It is checked directly, cast to
        // unsigned char so that characters above 127 are not passed as negative values.
        for (const KeyRow& row : KeyTable()) {
            for (const KeyBinding& b : row.bindings) {
                if (b.key == 0) {
                    QCOMPARE(CommandOfCharacter(row.place, static_cast<unsigned char>(b.character)),
                             b.command);
                    continue;
                }
                // Lower-cased letter bindings are presented with the upper-case code, as keyDown's
                // rows do: 'e' (101) minus 32 is 'E' (69).
                const int key = b.lowerCased && b.key >= 'a' && b.key <= 'z' ? b.key - 32 : b.key;
                bool reached = false;
                // The eight values of m cover every on/off combination of the three modifiers. The
                // search stops at the first one that gives the binding's command, so a match under
                // any combination counts as reached.
                for (int m = 0; m < 8 && !reached; ++m) {
                    const ShiftState s{(m & 1) != 0, (m & 2) != 0, (m & 4) != 0};
                    reached = (b.onRelease ? CommandOfKeyUp(row.place, key, s)
                                           : CommandOfKeyDown(row.place, key, s)) == b.command;
                }
                QVERIFY2(reached, qPrintable(row.keys));
            }
        }
    }

    // The comparison runs both ways, between each Window row's keys and description pair and the
    // README rows. README rows for other places would therefore fail the second loop, so the
    // README table must list only window keys.
    void readmeTableNamesTheWindowsKeys() {
        const QList<QPair<QString, QString>> readme = ReadmeKeyRows();
        // Empty means no file, no "### Keys" heading, or no two-cell rows.
        QVERIFY2(!readme.isEmpty(), "README.md has no key table");
        std::set<std::pair<QString, QString>> documented;
        for (const auto& row : readme) {
            documented.insert({row.first, row.second});
        }
        std::set<std::pair<QString, QString>> handled;
        for (const KeyRow& row : KeyTable()) {
            if (row.place == KeyPlace::Window) {
                handled.insert({row.keys, row.does});
            }
        }
        for (const auto& row : handled) {
            QVERIFY2(
                documented.count(row) == 1,
                qPrintable(QStringLiteral("README lacks: %1 | %2").arg(row.first, row.second)));
        }
        for (const auto& row : documented) {
            QVERIFY2(
                handled.count(row) == 1,
                qPrintable(QStringLiteral("no key handles: %1 | %2").arg(row.first, row.second)));
        }
    }
};

// The key table is queried without any widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(KeyTableTest)
#include "KeyTableTest.moc"
