// A window test with the tape shown: the keys as a user presses them, the tape's lines and
// what a screen reader is told, for the tests of the rooms that write on the tape.
#pragma once

#include "WindowUnderTest.h"

#include "accessibility/SpokenLine.h"
#include "tape/TapeView.h"

#include <QListWidget>
#include <QtTest>

class TapeWindowTest : public QObject {
protected:
    WindowUnderTest window_;
    QStringList said_; // every line handed to the screen reader since the window opened

    QWindow* Native() const { return window_->windowHandle(); }
    QListWidget* Tape() const {
        return window_->findChild<QListWidget*>(QStringLiteral("lst_tape"));
    }
    // The tape's lines, each whole however many rows it takes.
    QStringList TapeLines() const { return qobject_cast<TapeView*>(Tape())->LineTexts(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Native(), key, modifiers);
        QCoreApplication::processEvents(); // the step closes once the key is handled
    }
    // Types text as a user would; "\n" is Enter.
    void TypeText(const QString& text) {
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(Native(), Qt::Key_Return);
            } else {
                QTest::keyClick(Native(), c.toLatin1());
            }
        }
        QCoreApplication::processEvents();
    }
    // Opens the window active in the keyboard base, shows the tape (Ctrl+K) and listens.
    void OpenWithTape(int base) {
        QVERIFY(window_.Open(WindowUnderTest::Shown::Active));
        window_->SelectKeyboardBase(base);
        Key(Qt::Key_K, Qt::ControlModifier);
        QVERIFY(Tape() != nullptr && Tape()->isVisible());
        auto* line =
            window_.Control<QLineEdit>(QStringLiteral("edt_null"))->findChild<SpokenLine*>();
        said_.clear();
        connect(line, &SpokenLine::Said, this, [this](const QString& text) { said_ << text; });
    }
};
