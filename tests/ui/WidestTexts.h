// The widest text each value and stack edit can show, and the check that it fits: one
// table for the window at 1x (MainWindowLayoutTest) and at every scaled setting
// (ScaledWindowTest).
#pragma once

#include "EditTextRoom.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QtTest>

inline void AddWidestTextRows() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("ip line") << "edt_bin"
                             << "IP Address: < 000 . 000 . 000 . 000 >";
    QTest::newRow("bits") << "edt_bin"
                          << "1111 1111 1111 1111 1111 1111 1111 1111";
    QTest::newRow("hex") << "edt_hex"
                         << "FFFF FFFF";
    QTest::newRow("octal") << "edt_oct"
                           << "37 777 777 777";
    QTest::newRow("octal sign bit") << "edt_oct"
                                    << "20 000 000 000";
    QTest::newRow("signed") << "edt_dec"
                            << "-2,147,483,648";
    QTest::newRow("unsigned") << "edt_dec"
                              << "4,294,967,295";
    QTest::newRow("stack") << "edt_stack0"
                           << "-4,294,967,295";
    QTest::newRow("stack hex") << "edt_stack3"
                               << "FFFF FFFF";
    QTest::newRow("char") << "edt_ch0"
                          << "W";
}

// QLineEdit keeps one more pixel for the cursor.
inline void CheckWidestTextFits(const QLineEdit* control, const QString& text) {
    const QFontMetricsF metrics(control->font());
    const QRect room = EditTextRoom(control);
    QVERIFY2(metrics.horizontalAdvance(text) + 1 <= room.width(),
             qPrintable(QStringLiteral("%1 px in %2 px")
                            .arg(metrics.horizontalAdvance(text))
                            .arg(room.width())));
    QVERIFY(metrics.height() <= room.height() + 2);
}
