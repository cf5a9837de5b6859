// What the announcer says after the events a window sees, and whether it is meant to be
// heard: notes before X, the keyboard base's note before digits alone, typed digits left
// to the key echo, nothing for no change, nothing from a hidden window, and the line kept
// while a popup menu has the keys.
#include "accessibility/Announcer.h"

#include "CalcState.h"
#include "accessibility/SpokenLine.h"

#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class AnnouncerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    QLineEdit* input_ = nullptr;
    Announcer* announcer_ = nullptr;
    QMenu* menu_ = nullptr;
    QStringList said_; // "line|1" heard, "line|1u" heard unselected, "line|0" quiet

    void SetX(Word x) {
        CalcState.Reg[RegX] = x;
        announcer_->CountValueRefresh();
    }

    // One event's worth of steps: "note:text", "basenote:text" (a note that names the
    // base), "base:N", "digit:N" (a typed digit that made X N), "x:N" (X changed
    // otherwise), "undo:N" (an undo by its key made X N), "undone" (one that
    // changed nothing), "popup", "unpopup", "hide"; "|" ends the event.
    void Run(const QString& script) {
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString what = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("note:"))) {
                announcer_->AnnounceLater(QString(what).replace(QLatin1Char('_'), ' '));
            } else if (step.startsWith(QLatin1String("basenote:"))) {
                announcer_->AnnounceLater(QString(what).replace(QLatin1Char('_'), ' '), true);
            } else if (step.startsWith(QLatin1String("base:"))) {
                CalcState.KeyboardBase = what.toInt();
            } else if (step.startsWith(QLatin1String("digit:"))) {
                SetX(what.toUInt());
                announcer_->EchoedDigitLater();
            } else if (step.startsWith(QLatin1String("x:"))) {
                SetX(what.toUInt());
                announcer_->AnnounceXLater();
            } else if (step.startsWith(QLatin1String("undo:"))) {
                SetX(what.toUInt());
                announcer_->AnnounceXLater();
                announcer_->UndoneLater();
            } else if (step == QLatin1String("undone")) {
                announcer_->UndoneLater();
            } else if (step == QLatin1String("popup")) {
                menu_->popup(window_->geometry().center());
                QVERIFY(QTest::qWaitForWindowExposed(menu_));
            } else if (step == QLatin1String("unpopup")) {
                menu_->close();
                QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
                window_->activateWindow(); // as the window manager does once a popup closes
                QTRY_VERIFY(QGuiApplication::focusWindow() == window_->windowHandle());
                QTRY_VERIFY(input_->hasFocus());
                announcer_->ReportFocusLater();
            } else if (step == QLatin1String("hide")) {
                window_->hide();
            } else if (step == QLatin1String("|")) {
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        ResetCalcState();
        CalcState.KeyboardBase = BaseDec;
        CalcState.Reg[RegX] = 5;
        window_ = std::make_unique<QWidget>();
        input_ = new QLineEdit(window_.get());
        menu_ = new QMenu(window_.get());
        menu_->addAction(QStringLiteral("Copy"));
        announcer_ = new Announcer(window_.get(), input_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        input_->setFocus();
        announcer_->AnnounceX(); // the line the window starts with
        QCoreApplication::processEvents();
        said_.clear();
        connect(announcer_->Line(), &SpokenLine::Said, this,
                [this](const QString& line, bool heard) {
                    const bool selected = announcer_->Line()->IsSelected();
                    said_.append(line + (heard ? QStringLiteral("|1") : QStringLiteral("|0")) +
                                 (heard && !selected ? QStringLiteral("u") : QString()));
                });
    }

    void cleanup() { window_.reset(); }

    void says_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("a note before X")
            << "note:Signed_off" << QStringList{"Signed off, decimal 5|1"};
        QTest::newRow("the notes of one event, once")
            << "note:Showing_Octal note:Signed_on"
            << QStringList{"Showing Octal, Signed on, decimal 5|1"};
        QTest::newRow("a note that names the base, then digits alone")
            << "base:16 basenote:Keyboard_input_in_Hexadecimal"
            << QStringList{"Keyboard input in Hexadecimal, 5|1"};
        QTest::newRow("a typed digit is left to the key echo")
            << "digit:57" << QStringList{"decimal 57|0"};
        QTest::newRow("a digit and then another change is heard")
            << "digit:57 x:3" << QStringList{"decimal 3|1"};
        QTest::newRow("a burst of digits before the window is idle")
            << "digit:5 digit:57 digit:578" << QStringList{"decimal 578|0"};
        QTest::newRow("no change, nothing said") << "x:5" << QStringList{};
        QTest::newRow("each event its own line")
            << "x:6 | x:7" << QStringList{"decimal 6|1", "decimal 7|1"};
        QTest::newRow("a hidden window drops its notes and is not heard")
            << "hide note:Signed_off x:9" << QStringList{"decimal 9|0"};
        // Orca takes a selected line after Ctrl+Z for a restored selection.
        QTest::newRow("after an undo, heard unselected, for that line alone")
            << "undo:9 | x:7" << QStringList{"decimal 9|1u", "decimal 7|1"};
        QTest::newRow("an undo that changed nothing marks no later line")
            << "undone | x:7" << QStringList{"decimal 7|1"};
        QTest::newRow("kept while a popup has the keys, said after it")
            << "popup note:Copied_5 | unpopup" << QStringList{"Copied 5, decimal 5|1"};
    }

    void says() {
        QFETCH(QString, script);
        QFETCH(QStringList, said);
        Run(script);
        QCOMPARE(said_, said);
    }
};

QTEST_MAIN(AnnouncerTest)
#include "AnnouncerTest.moc"
