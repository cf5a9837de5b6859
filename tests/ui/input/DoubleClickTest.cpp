// Double clicks on the value views, their groups and the character edits: the left button's
// selects the keyboard base; a quick second press of the right or middle button is only the
// single click it is made of (Qt reports it as a double click of that button).
#include "WindowUnderTest.h"

#include "CalcState.h"

#include <QPushButton>
#include <QtTest>

class DoubleClickTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;

    template <typename T = QWidget> T* Control(const QString& name) const {
        return window.Control<T>(name);
    }

private slots:
    void init() { QVERIFY(window.Open(WindowUnderTest::Shown::Exposed)); }
    void cleanup() { window.Close(); }

    void onlyTheLeftButtonSelectsTheBase_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("base");
        QTest::addColumn<Qt::MouseButton>("button");
        // Every control with a double-click handler; the octal ones show on the octal panel.
        const std::pair<const char*, int> controls[] = {
            {"edt_hex", BaseHex},  {"grp_hex", BaseHex},    {"edt_oct", BaseOct},
            {"grp_oct", BaseOct},  {"edt_dec", BaseDec},    {"grp_dec", BaseDec},
            {"edt_bin", BaseBin},  {"grp_bitmap", BaseBin}, {"edt_ch0", BaseChar},
            {"edt_ch1", BaseChar}, {"edt_ch2", BaseChar},   {"edt_ch3", BaseChar},
        };
        const std::pair<const char*, Qt::MouseButton> buttons[] = {
            {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
        for (const auto& [control, base] : controls) {
            for (const auto& [buttonName, button] : buttons) {
                QTest::addRow("%s %s", control, buttonName)
                    << QString::fromLatin1(control) << base << button;
            }
        }
    }
    void onlyTheLeftButtonSelectsTheBase() {
        QFETCH(QString, control);
        QFETCH(int, base);
        QFETCH(Qt::MouseButton, button);
        if (base == BaseOct) {
            QTest::mouseClick(Control("btn_to_oct"), Qt::LeftButton);
        }
        // Start from a base other than the control's.
        if (base == BaseDec) {
            window->SelectKeyboardBase(BaseChar);
        }
        const int before = CalcState.KeyboardBase;
        QVERIFY(before != base);

        QWidget* target = Control(control);
        // A group's free area: its bottom left corner, below every button.
        const QPoint at = control.startsWith(QLatin1String("grp_"))
                              ? QPoint(3, target->height() - 4)
                              : target->rect().center();
        QTest::mouseDClick(target, button, Qt::NoModifier, at);
        QCOMPARE(CalcState.KeyboardBase, button == Qt::LeftButton ? base : before);
    }
};

QTEST_MAIN(DoubleClickTest)
#include "DoubleClickTest.moc"
