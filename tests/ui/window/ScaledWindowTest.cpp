// The window on scaled screens, at a larger font DPI and with the fallback faces: the value
// edits stay readable and their widest texts fit, the ruler's numbers sit over their cells,
// no check-box label is cut off, the cells' borders are even, and the faces follow the
// screen. CTest runs this at several scales and font settings (see CMakeLists.txt);
// TARNWICK_TEST_FONTS=fallback leaves the look-alike faces out.
#include "EditTextRoom.h"
#include "TestLanguage.h"
#include "WidestTexts.h"
#include "WindowUnderTest.h"
#include "look/WindowFonts.h"
#include "widgets/CellLabel.h"
#include "widgets/ShapeCell.h"

#include "CalcState.h"
#include "Formatting.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Height of the dark text of "8888 8888" in the hexadecimal edit, drawn in "Fixedsys" at
// a device pixel ratio of 1: what the edit shows as designed.
constexpr int DesignedValueTextHeight = 9;

// The control as drawn, in device pixels.
QImage Drawn(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsDark(QRgb pixel) {
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 200;
}

// Rows (device pixels) between the first and the last that hold dark text.
int DarkTextHeight(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (IsDark(image.pixel(x, y))) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Runs of one colour along a line of pixels, as their lengths.
QList<int> RunsOf(QRgb colour, const QList<QRgb>& line) {
    QList<int> runs;
    int length = 0;
    for (const QRgb pixel : line) {
        if (pixel == colour) {
            ++length;
        } else if (length > 0) {
            runs.append(length);
            length = 0;
        }
    }
    if (length > 0) {
        runs.append(length);
    }
    return runs;
}

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest window;

    qreal Ratio() const { return window->devicePixelRatioF(); }

    // The centres, in the label's parent's coordinates, of the label's words as drawn:
    // the runs of dark columns split at the widest gaps (the letters of a word lie closer
    // together than two words).
    QList<qreal> InkCentres(QLabel* label, int words) const {
        const QImage image = Drawn(label);
        QList<QPair<int, int>> inked; // first and last column of each run of dark ones
        for (int x = 0; x < image.width(); ++x) {
            bool dark = false;
            for (int y = 0; y < image.height() && !dark; ++y) {
                dark = IsDark(image.pixel(x, y));
            }
            if (dark && !inked.isEmpty() && inked.last().second == x - 1) {
                inked.last().second = x;
            } else if (dark) {
                inked.append({x, x});
            }
        }
        if (inked.size() < words) {
            return {};
        }
        QList<int> gaps; // gap i lies after run i
        for (int i = 0; i + 1 < inked.size(); ++i) {
            gaps.append(i);
        }
        std::stable_sort(gaps.begin(), gaps.end(), [&inked](int a, int b) {
            return inked[a + 1].first - inked[a].second > inked[b + 1].first - inked[b].second;
        });
        gaps.resize(words - 1);
        QList<qreal> centres;
        int first = inked.first().first;
        for (int i = 0; i < inked.size(); ++i) {
            if (i + 1 == inked.size() || gaps.contains(i)) {
                centres.append((first + inked[i].second + 1) / 2.0 / Ratio() + label->x());
                first = i + 1 < inked.size() ? inked[i + 1].first : 0;
            }
        }
        return centres;
    }

    // The centre lies over the named cell, more than a pixel inside its border.
    void VerifyOver(qreal centre, const QString& cellName, const QString& what) const {
        const QRect cell = window.Control(qPrintable(cellName))->geometry();
        QVERIFY2(centre > cell.left() + 1 && centre < cell.right(),
                 qPrintable(QStringLiteral("%1 at %2, %3 at %4..%5")
                                .arg(what)
                                .arg(centre)
                                .arg(cellName)
                                .arg(cell.left())
                                .arg(cell.right())));
    }

private slots:
    void initTestCase() {
        QVERIFY(InstallTestLanguage());
        const bool fallback = qgetenv("TARNWICK_TEST_FONTS") == "fallback";
        LoadWindowFonts(fallback ? FontSource::FallbackOnly : FontSource::LookAlikesFirst);
        qInfo("device pixel ratio %g, font DPI %g, %s faces",
              QGuiApplication::primaryScreen()->devicePixelRatio(),
              QGuiApplication::primaryScreen()->logicalDotsPerInch(),
              fallback ? "fallback" : "look-alike");
    }

    void init() { QVERIFY(window.Open(WindowUnderTest::Shown::Exposed)); }
    void cleanup() { window.Close(); }

    void valueEditsAreDrawnInASharpFaceOfTheDesignedHeight() {
        const QFontInfo face(window.Control("edt_hex")->font());
        if (DrawsAsDesigned(Ratio())) {
            QCOMPARE(face.family(), QStringLiteral("Fixedsys"));
        } else {
            QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()),
                     qPrintable(face.family()));
            QVERIFY(face.bold());
        }
        SetX(0x88888888U);
        const int height = DarkTextHeight(Drawn(window.Control("edt_hex")));
        QVERIFY2(height >= qFloor(DesignedValueTextHeight * Ratio() * 0.9) &&
                     height <= qCeil(DesignedValueTextHeight * Ratio() * 1.3),
                 qPrintable(QStringLiteral("%1 device pixels").arg(height)));
    }

    void widestTextsFitTheirEdits_data() { AddWidestTextRows(); }
    void widestTextsFitTheirEdits() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        CheckWidestTextFits(window.Control<QLineEdit>(qPrintable(edit)), text);
    }

    // Reads the ruler as drawn: the centre of each of its 16 numbers must lie over the
    // cell it names (the first and the last cell of every group of four).
    void rulerNumbersSitOverTheirCells() {
        auto* ruler = window.Control<QLabel>("lbl_rule");
        for (int scheme = 0; scheme < 8; ++scheme) {
            window->SetBitNumScheme(scheme);
            QCOMPARE(ruler->text(), QString::fromStdString(RulerText(scheme)));
            const QList<qreal> centres = InkCentres(ruler, 16);
            QCOMPARE(centres.size(), 16);
            for (int i = 0; i < 16; ++i) {
                const int cell = (i / 2) * 4 + (i % 2 == 0 ? 1 : 4);
                VerifyOver(centres[i], QStringLiteral("shp%1").arg(cell),
                           QStringLiteral("scheme %1, number %2").arg(scheme).arg(i));
            }
        }
    }

    // "User", "Group" and "Other" each over its triad of permission cells, and every
    // "r", "w" and "x" over its cell.
    void permissionCaptionsSitOverTheirCells() {
        window.Control<QPushButton>(QStringLiteral("btn_to_oct"))->click();
        const QList<qreal> words = InkCentres(window.Control<QLabel>("Label2"), 3);
        QCOMPARE(words.size(), 3);
        const QList<qreal> letters = InkCentres(window.Control<QLabel>("Label1"), 9);
        QCOMPARE(letters.size(), 9);
        for (int i = 0; i < 9; ++i) {
            const QString cell = QStringLiteral("shp_oct%1").arg(8 - i);
            VerifyOver(letters[i], cell, QStringLiteral("letter %1").arg(i));
            if (i % 3 == 1) {
                VerifyOver(words[i / 3], cell, QStringLiteral("word %1").arg(i / 3));
            }
        }
    }

    void buttonCaptionsFit() {
        window.Control<QCheckBox>(QStringLiteral("chk_signed"))->click(); // "2's" on the sign key
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text()) <=
                         button->width() - 2,
                     qPrintable(button->objectName()));
        }
    }

    void checkBoxesShowTheirWholeLabel() {
        for (const char* name : {"chk_top", "chk_signed", "chk_hex"}) {
            auto* box = window.Control<QCheckBox>(name);
            QStyleOptionButton option;
            option.initFrom(box);
            // The box keeps its designed size in pixels whatever the font DPI.
            QCOMPARE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box), 14);
            option.text = box->text();
            const QRect room =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room.width(), name);
            QVERIFY2(box->geometry().right() <= 543, name); // inside its group's border
        }
        // Grown to the left, they still leave the group captions and the IP button free.
        const auto captionOf = [](QGroupBox* group) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            return label.translated(group->pos());
        };
        window->SelectKeyboardBase(BaseDec); // the longest caption, "Decimal *"
        QVERIFY(!window.Control("chk_signed")
                     ->geometry()
                     .intersects(captionOf(window.Control<QGroupBox>(QStringLiteral("grp_dec")))));
        QVERIFY(!window.Control("chk_hex")->geometry().intersects(
            captionOf(window.Control<QGroupBox>(QStringLiteral("grp_rpn")))));
        QVERIFY(!window.Control("chk_top")->geometry().intersects(
            window.Control("btn_to_ip")->geometry()));
    }

    // The bold captions carry more ink than the same text in the regular face.
    void boldCaptionsLookBold() {
        for (const char* name : {"grp_dec", "btn_add", "lbl_x"}) {
            QLabel bold(QStringLiteral("Hexadecimal 0123"), window.get());
            bold.setFont(window.Control(name)->font());
            QLabel regular(bold.text(), window.get());
            regular.setFont(window->font());
            for (QLabel* label : {&bold, &regular}) {
                label->adjustSize();
                label->show();
            }
            const auto ink = [](QLabel& label) {
                const QImage image = Drawn(&label);
                int dark = 0;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
                    }
                }
                return dark;
            };
            if (DrawsAsDesigned(Ratio())) {
                continue; // the designed look, whose bold face looks regular
            }
            QVERIFY2(ink(bold) > ink(regular) * 1.12, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                     .arg(QLatin1String(name))
                                                                     .arg(ink(bold))
                                                                     .arg(ink(regular))));
        }
    }

    void checkBoxesTakeTheWindowBackgroundInADarkPalette() {
        QPalette dark = window->palette();
        dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::Button, QColor(0x50, 0x50, 0x50));
        dark.setColor(QPalette::WindowText, Qt::white);
        window->setPalette(dark);
        for (const char* name : {"chk_top", "chk_signed", "chk_hex"}) {
            auto* box = window.Control<QCheckBox>(name);
            const QImage image = Drawn(box);
            // Between the box and the label, and above the label.
            const int x = qRound(15 * Ratio());
            QCOMPARE(QColor(image.pixel(x, 0)), QColor(0x2a, 0x2a, 0x2a));
        }
    }

    // Along lines through the middle of the bit cells every border (grey) is equally
    // wide, the borders that neighbours share included: 5 per group of four cells.
    void cellBordersAreEven() {
        const QImage image = Drawn(window.get());
        const auto inWindow = [this](const char* name) {
            QWidget* control = window.Control(name);
            return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        };
        const QRect first = inWindow("shp1");
        const QRect last = inWindow("shp32");
        const QRgb grey = QColor(Qt::gray).rgb();
        QList<QRgb> across;
        const int y = qFloor((first.top() + first.height() / 2.0) * Ratio());
        for (int x = qFloor(first.left() * Ratio()); x < qCeil(last.right() * Ratio()) + 3; ++x) {
            across.append(image.pixel(x, y));
        }
        const QList<int> vertical = RunsOf(grey, across);
        QCOMPARE(vertical.size(), 40);
        QList<QRgb> down;
        const int x = qFloor((first.left() + first.width() / 2.0) * Ratio());
        for (int row = qFloor(first.top() * Ratio()); row < qCeil(first.bottom() * Ratio()) + 3;
             ++row) {
            down.append(image.pixel(x, row));
        }
        QList<int> lines = RunsOf(grey, down);
        QCOMPARE(lines.size(), 2);
        lines += vertical;
        QCOMPARE(*std::min_element(lines.begin(), lines.end()),
                 *std::max_element(lines.begin(), lines.end()));
        const QList<int> panelFill = RunsOf(QColor(Qt::white).rgb(), across);
        QCOMPARE(panelFill.size(), 32);
    }

    // Runs with two screens of ratio 1 and 2 (two_ratios.json) only. The second screen is
    // scaled as an X11 desktop scales a monitor, by its logical DPI: from Qt 6.6 on the
    // offscreen platform no longer gives its windows a screen's own device pixel ratio.
    void facesFollowTheScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2 ||
            qFuzzyCompare(screens.at(0)->devicePixelRatio(), screens.at(1)->devicePixelRatio())) {
            QSKIP("needs two screens of different device pixel ratios");
        }
        for (QScreen* screen : {screens.at(1), screens.at(0), screens.at(1)}) {
            window->move(screen->geometry().topLeft() + QPoint(100, 100));
            QTRY_COMPARE(window->screen(), screen);
            const qreal ratio = screen->devicePixelRatio();
            QTRY_COMPARE(Ratio(), ratio);
            const QFont expected = FixedsysFont(ratio);
            QTRY_COMPARE(window.Control("edt_dec")->font().family(), expected.family());
            QCOMPARE(window.Control("edt_dec")->font().pixelSize(), expected.pixelSize());
            QCOMPARE(window.Control("edt_stack0")->font().family(), expected.family());
            QCOMPARE(window.Control("grp_rpn")->font().family(), TahomaFont(true, ratio).family());
        }
    }
};

QTEST_MAIN(ScaledWindowTest)
#include "ScaledWindowTest.moc"
