#include "help/HelpWindow.h"

#include "desktop/FrameMargins.h"
#include "desktop/SnapGeometry.h"
#include "help/FurtherReading.h"
#include "help/HelpTexts.h"
#include "input/VirtualKeys.h"
#include "keys/KeyTable.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int Gap = 8; // between the main window's frame and this one

QTreeWidget* MakeList(const QString& name, const QStringList& columns) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    return list;
}

QTreeWidgetItem* AddHeading(QTreeWidget* list, const QString& title) {
    auto* heading = new QTreeWidgetItem(list, QStringList{title});
    QFont bold = list->font();
    bold.setBold(true);
    heading->setFont(0, bold);
    heading->setFirstColumnSpanned(true);
    heading->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    heading->setExpanded(true);
    return heading;
}

// A row is shown when every word of the filter is in its texts or its heading's.
bool MatchesFilter(const QTreeWidgetItem* item, const QStringList& words) {
    QString texts = item->parent() != nullptr ? item->parent()->text(0) : QString();
    for (int column = 0; column < item->columnCount(); ++column) {
        texts += QLatin1Char(' ') + item->text(column);
    }
    for (const QString& word : words) {
        if (!texts.contains(word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

void FilterList(QTreeWidget* list, const QStringList& words) {
    for (int h = 0; h < list->topLevelItemCount(); ++h) {
        QTreeWidgetItem* heading = list->topLevelItem(h);
        int shown = 0;
        for (int r = 0; r < heading->childCount(); ++r) {
            const bool match = MatchesFilter(heading->child(r), words);
            heading->child(r)->setHidden(!match);
            shown += match ? 1 : 0;
        }
        heading->setHidden(shown == 0);
    }
}

QString InKeyTable(const QString& english) {
    return QCoreApplication::translate("KeyTable", english.toUtf8().constData());
}

QRect WorkAreaOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : window.frameGeometry();
}

// A top-level window for assistive tools (a frame in AT-SPI), listed among the program's
// windows; a plain widget would be a filler.
QAccessibleInterface* HelpWindowAccessible(const QString&, QObject* object) {
    if (auto* help = qobject_cast<HelpWindow*>(object)) {
        return new QAccessibleWidget(help, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, const QString& settingsPath)
    : QWidget(mainWindow, Qt::Tool), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmHelp"));
    QAccessible::installFactory(HelpWindowAccessible); // installing twice keeps one
    setWindowTitle(tr("Tarnwick Keys"));
    setAccessibleName(windowTitle());

    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("help_filter"));
    filter_->setPlaceholderText(tr("Filter: type a word, such as copy"));
    filter_->setAccessibleName(tr("Filter keys and notations"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::ApplyFilter);

    auto* pages = pages_ = new QTabWidget;
    pages->setObjectName(QStringLiteral("help_pages"));
    pages->addTab(MakeKeysPage(), tr("&Keys"));
    pages->addTab(MakeNotationsPage(), tr("&Notations"));
    pages->addTab(MakeAboutPage(settingsPath), tr("&About Tarnwick"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(pages);
    resize(720, 560);

    TakeKeysOf(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        TakeKeysOf(child);
    }
}

QWidget* HelpWindow::MakeKeysPage() {
    auto* page = new QWidget;
    baseNote_ = new QLabel;
    baseNote_->setObjectName(QStringLiteral("help_base_note"));
    baseNote_->setWordWrap(true);
    baseNote_->hide();
    keys_ = MakeList(QStringLiteral("help_keys"), {tr("Key"), tr("Does")});
    keys_->setAccessibleName(tr("Keys"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(baseNote_);
    layout->addWidget(keys_);
    return page;
}

QWidget* HelpWindow::MakeNotationsPage() {
    auto* page = new QWidget;
    notations_ =
        MakeList(QStringLiteral("help_notations"), {tr("Notation"), tr("Example"), tr("Reads as")});
    notations_->setAccessibleName(tr("Notations"));
    QTreeWidgetItem* heading = AddHeading(notations_, tr("Prefixes and suffixes"));
    for (const NotationRow& row : NotationRows()) {
        new QTreeWidgetItem(heading, QStringList{row.notation, row.example, row.reading});
    }
    QTreeWidgetItem* expressions =
        AddHeading(notations_, tr("C expressions: Paste Expression (F9), tarnwick-conv --expr"));
    for (const NotationRow& row : ExpressionRows()) {
        new QTreeWidgetItem(expressions, QStringList{row.notation, row.example, row.reading});
    }
    auto* note = new QLabel(
        tr("A value on the command line, and tarnwick-conv, read these notations. A paste reads "
           "the digits of the view it goes into and passes over the rest, so 0x1F pasted into "
           "Hexadecimal is 1F.") +
        QLatin1Char(' ') + FurtherReading());
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(notations_);
    layout->addWidget(note);
    return page;
}

QWidget* HelpWindow::MakeAboutPage(const QString& settingsPath) {
    auto* page = new QWidget;
    auto* about = new QLabel(tr("<h3>Tarnwick %1</h3>"
                                "<p>A programmer's calculator for 32-bit integers.</p>"
                                "<p>Copyright 2026 Pellamere. All rights reserved. Tarnwick may be "
                                "installed and used free of charge; it may not be redistributed in "
                                "modified form without the author's permission. It uses the Qt "
                                "libraries under the GNU LGPL version 3.</p>")
                                 .arg(QApplication::applicationVersion().toHtmlEscaped()));
    about->setObjectName(QStringLiteral("help_about"));
    about->setWordWrap(true);
    auto* settingsCaption = new QLabel(tr("Settings file:"));
    auto* settings = new QLineEdit(QDir::toNativeSeparators(settingsPath));
    settings->setObjectName(QStringLiteral("help_settings_path"));
    settings->setReadOnly(true);
    settings->setAccessibleName(tr("Settings file"));
    settingsCaption->setBuddy(settings);
    auto* aboutQt = new QPushButton(tr("About &Qt"));
    aboutQt->setObjectName(QStringLiteral("help_about_qt"));
    connect(aboutQt, &QPushButton::clicked, this,
            [this] { QMessageBox::aboutQt(this, tr("About Qt")); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(about);
    layout->addWidget(settingsCaption);
    layout->addWidget(settings);
    layout->addWidget(aboutQt, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

void HelpWindow::SetKeyboardBase(int keyboardBase) {
    if (keyboardBase == keyboardBase_) {
        return;
    }
    keyboardBase_ = keyboardBase;
    const QString note = KeyboardBaseNote(keyboardBase);
    baseNote_->setText(note);
    baseNote_->setVisible(!note.isEmpty());
    FillKeys();
}

void HelpWindow::FillKeys() {
    keys_->clear();
    for (int g = 0; g <= static_cast<int>(KeyGroup::Help); ++g) {
        const auto group = static_cast<KeyGroup>(g);
        QTreeWidgetItem* heading = AddHeading(keys_, KeyGroupTitle(group));
        for (const KeyRow& row : KeyTable()) {
            if (row.group != group) {
                continue;
            }
            const bool digits = row.bindings.empty() && row.place == KeyPlace::Window;
            // The table holds English; the list shows the user's language.
            const QString keys = digits ? DigitKeys(keyboardBase_) : InKeyTable(row.keys);
            new QTreeWidgetItem(heading, QStringList{keys, InKeyTable(row.does)});
        }
    }
    ApplyFilter(filter_->text());
}

void HelpWindow::ApplyFilter(const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FilterList(keys_, words);
    FilterList(notations_, words);
}

void HelpWindow::ShowBesideMainWindow() {
    // Until this window has been mapped, Qt's guess of its frame can be thinner than what
    // the desktop draws; the main window's real frame stands in where it is wider, so
    // that the title bar and the lower edge stay on the work area too.
    const QMargins ownFrame = FrameMargins(*this);
    const QMargins mainFrame = FrameMargins(*mainWindow_);
    const QMargins frame(std::max(ownFrame.left(), mainFrame.left()),
                         std::max(ownFrame.top(), mainFrame.top()),
                         std::max(ownFrame.right(), mainFrame.right()),
                         std::max(ownFrame.bottom(), mainFrame.bottom()));
    const QSize size = geometry().marginsAdded(frame).size();
    move(BesideFramePosition(mainWindow_->frameGeometry(), size, WorkAreaOf(*mainWindow_), Gap));
    opening_ = true;
    show();
    // Exposed once the desktop has framed it; some platforms expose it within show().
    windowHandle()->installEventFilter(this);
    if (windowHandle()->isExposed()) {
        PlaceByRealFrame();
    }
    raise();
    activateWindow();
    filter_->setFocus(Qt::OtherFocusReason);
}

// The window's real frame is known once it is exposed, and can be thicker than the guess it
// was placed by (a resizable window's lower edge with its grips). Only the opening's first
// exposure places it again: a later one follows a move or a restore of the user's.
void HelpWindow::PlaceByRealFrame() {
    opening_ = false;
    QWindow* window = windowHandle();
    const QRect frame = window->frameGeometry(); // with the margins the platform reports
    const QPoint at =
        FramedBesidePosition(mainWindow_->frameGeometry(), frame, WorkAreaOf(*mainWindow_), Gap);
    if (at != frame.topLeft()) {
        window->setFramePosition(at);
    }
}

void HelpWindow::TakeKeysOf(QWidget* widget) {
    widget->installEventFilter(this);
}

// The window's own keys come from the key table; Down goes from the filter into the list.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose && opening_ && windowHandle()->isExposed()) {
            PlaceByRealFrame();
        }
        return false; // its key events reach the widgets, which take them
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const int pages = pages_->count();
    switch (CommandOfKeyDown(KeyPlace::Help, VirtualKeyOf(key), ShiftStateOf(key))) {
    case KeyCommand::CloseHelp:
        close();
        return true;
    case KeyCommand::HelpNextPage:
        pages_->setCurrentIndex((pages_->currentIndex() + 1) % pages);
        return true;
    case KeyCommand::HelpPreviousPage:
        pages_->setCurrentIndex((pages_->currentIndex() + pages - 1) % pages);
        return true;
    case KeyCommand::HelpIntoList:
        if (watched != filter_ || pages_->currentIndex() == 2) {
            return false;
        }
        EnterList(pages_->currentIndex() == 0 ? keys_ : notations_);
        return true;
    default:
        return false;
    }
}

// Into a list on its first row that shows. The row is made current once the list has the
// focus, so that a screen reader hears it as the focused item.
void HelpWindow::EnterList(QTreeWidget* list) {
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator it(list); *it != nullptr; ++it) {
        if ((*it)->parent() != nullptr && !(*it)->isHidden() && !(*it)->parent()->isHidden()) {
            list->setCurrentItem(*it);
            break;
        }
    }
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    opening_ = false;
    emit Closed();
}
