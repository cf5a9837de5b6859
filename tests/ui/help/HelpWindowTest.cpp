// The help window F1 opens: not made before, the keyboard in its filter, closed by F1 and
// Escape with typing back on X, every key of the table listed (the digits in the keyboard
// base), the filter, the notations as the command line reads them, and the About part.
#include "WindowUnderTest.h"

#include "help/HelpTexts.h"
#include "keys/KeyTable.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The shown rows of a list, "key | does", under their headings.
QStringList ShownRows(const QTreeWidget* list) {
    // Rows are collected heading by heading in display order, each as key text, a bar and the
    // action text.
    QStringList rows;
    for (int h = 0; h < list->topLevelItemCount(); ++h) {
        const QTreeWidgetItem* heading = list->topLevelItem(h);
        for (int r = 0; r < heading->childCount(); ++r) {
            const QTreeWidgetItem* item = heading->child(r);
            // A row counts only when both it and its heading are shown, so a heading hidden by the
            // filter hides all its rows.
            if (!item->isHidden() && !heading->isHidden()) {
                rows << item->text(0) + QStringLiteral(" | ") + item->text(1);
            }
        }
    }
    // An empty list means nothing matched the filter, which filterNarrowsTheList relies on.
    return rows;
}

} // namespace

// Drives the F1 help window through the main window under test, which init opens fresh with a
// hexadecimal keyboard base for each test.
class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    WindowUnderTest window_;

    // Looked up by object name, so this is null until F1 has first made the help window.
    QWidget* Help() const { return window_->findChild<QWidget*>(QStringLiteral("frmHelp")); }
    // Depends on Help being non-null, so it is only called after OpenHelp.
    template <typename T> T* InHelp(const char* name) const {
        return Help()->findChild<T*>(QString::fromLatin1(name));
    }
    // F1 goes to the main window's native window; the help window must then exist and become the
    // active window.
    void OpenHelp() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        QVERIFY(Help() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Help()));
    }

private slots:
    void init() {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        window_->SelectKeyboardBase(BaseHex);
        // The path set here is the one the About page must show later.
        window_->SetSettingsPath(QStringLiteral("/home/someone/.config/Tarnwick/Tarnwick.ini"));
    }

    void cleanup() { window_.Close(); }

    void opensOnF1AndClosesBackToX_data() {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("F1") << int(Qt::Key_F1);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void opensOnF1AndClosesBackToX() {
        QFETCH(int, closeKey);
        // Checked before F1 so that creation at start-up would fail the test.
        QVERIFY(Help() == nullptr); // nothing of it is made at start-up
        OpenHelp();
        QCOMPARE(Help()->windowTitle(), QStringLiteral("Tarnwick Keys"));
        QVERIFY(Help()->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!Help()->isModal());
        // Listed among the program's windows by assistive tools, not as a filler.
        QCOMPARE(QAccessible::queryAccessibleInterface(Help())->role(), QAccessible::Window);
        // Typing goes straight into the filter on opening.
        QCOMPARE(QApplication::focusWidget(), InHelp<QLineEdit>("help_filter"));
        // X holds 5 before closing, to show that an Escape sent to the help window does not reach
        // the calculator.
        CalcState.Reg[RegX] = 5;
        QTest::keyClick(Help()->windowHandle(), Qt::Key(closeKey));
        QTRY_VERIFY(!Help()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Focus returns to this field, so typed keys go to X again.
        QTRY_COMPARE(QApplication::focusWidget(), window_.Control<QLineEdit>("edt_null"));
        QCOMPARE(CalcState.X(), Word(5)); // the closing Escape did not clear X
        QTest::keyClick(window_->windowHandle(), '7');
        // In the hexadecimal base the typed 7 lands in the lowest digit of X.
        QCOMPARE(CalcState.X() & 0xF, Word(7));
    }

    // Near any edge of the screen the window opens wholly on it, its frame included.
    void opensWhollyOnTheScreen_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("bottom left") << false << true;
        QTest::newRow("bottom right") << true << true;
        QTest::newRow("top right") << true << false;
    }
    void opensWhollyOnTheScreen() {
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        const QRect area = window_->screen()->availableGeometry();
        const QSize main = window_->frameGeometry().size();
        // A QRect's right() is left + width - 1, hence the + 1 that puts the main frame flush with
        // the area's edge.
        window_->move(right ? area.right() + 1 - main.width() : area.left(),
                      bottom ? area.bottom() + 1 - main.height() : area.top());
        OpenHelp();
        const QRect help = Help()->frameGeometry();
        QVERIFY2(area.contains(help), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(help.x())
                                                     .arg(help.y())
                                                     .arg(help.width())
                                                     .arg(help.height())));
    }

    // Only the opening places the window: moved partly off the screen, it stays there, also
    // when it is mapped and exposed again (as after a minimize and a restore).
    void movedAfterOpeningStaysWhereItWasMoved() {
        OpenHelp();
        const QRect area = window_->screen()->availableGeometry();
        // The point 100 px inside the bottom-right corner leaves most of the help frame off the
        // screen.
        const QPoint moved(area.right() - 100, area.bottom() - 100);
        Help()->move(moved);
        // The wait gives any late re-placement a chance to move the window before the position is
        // compared.
        QTest::qWait(50);
        QCOMPARE(Help()->pos(), moved);
        Help()->hide();
        Help()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Help()));
        QTest::qWait(50);
        QCOMPARE(Help()->pos(), moved);
    }

    void listsEveryKeyOfTheTable() {
        OpenHelp();
        const QStringList rows = ShownRows(InHelp<QTreeWidget>("help_keys"));
        int expected = 0;
        // Each table row is counted, but the digits row is matched only by that count, since its
        // text depends on the base.
        for (const KeyRow& row : KeyTable()) {
            ++expected;
            if (row.keys != QLatin1String("digits of the keyboard base")) {
                QVERIFY2(rows.contains(row.keys + QStringLiteral(" | ") + row.does),
                         qPrintable(row.keys));
            }
        }
        QCOMPARE(rows.size(), expected);
        // The hexadecimal wording of the digits row.
        QVERIFY(rows.contains(QStringLiteral("0 to 9, A to F | enter into X")));
        // The base note is hidden in the hexadecimal base and shown in the character base.
        QVERIFY(InHelp<QLabel>("help_base_note")->isHidden());
    }

    void digitsFollowTheKeyboardBase() {
        OpenHelp();
        window_->SelectKeyboardBase(BaseChar);
        // Changing the base while the window is open rewrites the listed rows.
        const QStringList rows = ShownRows(InHelp<QTreeWidget>("help_keys"));
        QVERIFY(rows.contains(QStringLiteral("every printable character | enter into X")));
        QVERIFY(!InHelp<QLabel>("help_base_note")->isHidden());
        window_->SelectKeyboardBase(BaseBin);
        QVERIFY(ShownRows(InHelp<QTreeWidget>("help_keys"))
                    .contains(QStringLiteral("0 1 | enter into X")));
    }

    void filterNarrowsTheList() {
        OpenHelp();
        QTest::keyClicks(InHelp<QLineEdit>("help_filter"), QStringLiteral("copy"));
        const QStringList rows = ShownRows(InHelp<QTreeWidget>("help_keys"));
        // Each row string joins both columns, so a match in either the key or the action text
        // counts.
        QVERIFY(rows.size() >= 3); // Ctrl+C, the menu key, the inspector's copies
        for (const QString& row : rows) {
            QVERIFY2(row.contains(QStringLiteral("copy"), Qt::CaseInsensitive), qPrintable(row));
        }
        QVERIFY(rows.contains(QStringLiteral("Ctrl+C or Ctrl+X, Ctrl+V | copy X / paste into X in "
                                             "the keyboard base")));
        // Down moves focus from the filter into the list, onto a child row rather than a heading.
        QTest::keyClick(InHelp<QLineEdit>("help_filter"), Qt::Key_Down); // into the list, on a row
        auto* list = InHelp<QTreeWidget>("help_keys");
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(list->currentItem() != nullptr && list->currentItem()->parent() != nullptr);
        QVERIFY(list->currentItem()->text(1).contains(QStringLiteral("copy")));
        // The text is appended, giving "copyzzz", which matches no row.
        QTest::keyClicks(InHelp<QLineEdit>("help_filter"), QStringLiteral("zzz"));
        QVERIFY(ShownRows(InHelp<QTreeWidget>("help_keys")).isEmpty());
    }

    void ctrlTabStepsThroughThePagesFromTheFilter() {
        OpenHelp();
        auto* pages = InHelp<QTabWidget>("help_pages");
        auto* filter = InHelp<QLineEdit>("help_filter");
        QTest::keyClick(filter, Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab goes from page 0 to page 1 while the filter has focus.
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(filter, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(filter, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // From page 1, two backward steps give 0 and then wrap to 2, the last page.
        QCOMPARE(pages->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), filter); // typing still filters
    }

    void aboutNamesVersionAndSettingsFile() {
        // Set before F1 because the help window is made on its first opening.
        QApplication::setApplicationVersion(QStringLiteral("9.8.7"));
        OpenHelp();
        QVERIFY(InHelp<QLabel>("help_about")->text().contains(QStringLiteral("Tarnwick 9.8.7")));
        QCOMPARE(InHelp<QLineEdit>("help_settings_path")->text(),
                 QStringLiteral("/home/someone/.config/Tarnwick/Tarnwick.ini"));
        QVERIFY(InHelp<QPushButton>("help_about_qt") != nullptr);
    }

    void notationsReadAsTheCommandLineDoes() {
        QStringList readings;
        for (const NotationRow& row : NotationRows()) {
            readings << row.example + QStringLiteral(" = ") + row.reading;
        }
        QVERIFY(readings.contains(QStringLiteral("0x1F = hexadecimal: 31")));
        QVERIFY(readings.contains(QStringLiteral("-42d = decimal, signed: -42")));
        QVERIFY(readings.contains(QStringLiteral("42u = decimal, unsigned: 42")));
        QVERIFY(readings.contains(QStringLiteral("017 = octal: 15")));
        QVERIFY(readings.contains(QStringLiteral("192.168.0.1 = IP address: 3232235521")));
        for (const NotationRow& row : NotationRows()) {
            // Every example must have a reading.
            QVERIFY2(!row.reading.isEmpty(), qPrintable(row.example));
        }
    }
};

// Runs every private slot of this class as one test program.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
