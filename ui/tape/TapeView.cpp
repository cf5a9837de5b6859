#include "tape/TapeView.h"

#include "tape/LineWrap.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int MarkerRole = Qt::UserRole;           // the row closes an earlier run
constexpr int UndoneRole = Qt::UserRole + 1;       // the row's step is undone
constexpr int ContinuationRole = Qt::UserRole + 2; // the row goes on with the line above it
constexpr int WholeTextRole = Qt::UserRole + 3;    // a broken line's text, on its first row

// What a row after the first begins with, so the eye sees it goes on.
const QString Indent = QStringLiteral("    ");

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row that goes on with a line is not a place of its own for the keys, yet it looks as
// its line does, selected with it.
class ContinuationDelegate : public QStyledItemDelegate {
public:
    explicit ContinuationDelegate(TapeView* view) : QStyledItemDelegate(view), view_(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(ContinuationRole).toBool()) {
            return;
        }
        option->state |= QStyle::State_Enabled;
        if (view_->IsLineSelected(index.row())) {
            option->state |= QStyle::State_Selected;
        }
    }

private:
    TapeView* view_;
};

} // namespace

TapeView::TapeView(QWidget* parent, int width) : QListWidget(parent), width_(width) {
    setObjectName(QStringLiteral("lst_tape"));
    setAccessibleName(tr("Tape"));
    setAccessibleDescription(
        tr("Enter picks a line up into X, the Menu key copies, Escape goes back to X"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // A line too long for the tape goes on in rows below it: nothing lies beyond the edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ContinuationDelegate(this));
    CreateMenu();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
            qOverload<>(&QWidget::update));
    // A double click, never a single one, whatever the style calls activation.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* line) { PickUpRow(row(line)); });
}

void TapeView::CreateMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("pm_tape"));
    pickUpItem_ = menu_->addAction(tr("Pick Up into X"));
    pickUpItem_->setShortcut(QKeySequence(Qt::Key_Return));
    connect(pickUpItem_, &QAction::triggered, this, [this] { PickUpRow(currentRow()); });
    copyResultItem_ = menu_->addAction(tr("Copy Result"));
    connect(copyResultItem_, &QAction::triggered, this, [this] {
        if (CanPickUp(currentRow())) {
            emit CopyResultAsked(LineOfRow(currentRow()));
        }
    });
    copyLineItem_ = menu_->addAction(tr("Copy Line"));
    copyLineItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(copyLineItem_, &QAction::triggered, this, [this] {
        if (currentItem() != nullptr) {
            emit CopyTextAsked(LineText(currentRow()));
        }
    });
    QAction* copyAll = menu_->addAction(tr("Copy Whole Tape"));
    copyAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    connect(copyAll, &QAction::triggered, this, [this] { emit CopyTextAsked(WholeText()); });
    menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("Clear Tape"));
    connect(clear, &QAction::triggered, this, &TapeView::ClearAsked);
    keepItem_ = menu_->addAction(tr("Keep Between Runs"));
    keepItem_->setCheckable(true);
    keepItem_->setChecked(true);
    connect(keepItem_, &QAction::triggered, this, &TapeView::KeepBetweenRunsAsked);
    menu_->addSeparator();
    QAction* hide = menu_->addAction(tr("Hide Tape"));
    hide->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    connect(hide, &QAction::triggered, this, &TapeView::HideAsked);
}

void TapeView::SetKeepBetweenRuns(bool keep) {
    keepItem_->setChecked(keep);
}

int TapeView::RowWidth() const {
    // The list's width less its frame, the vertical scroll bar whether it shows or not (a
    // line keeps its rows as the tape grows) and the margins the rows' text keeps.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return width_ - 2 * frameWidth() - bar - 2 * margin;
}

QFont TapeView::FaceOf(const TapeLine& line) const {
    QFont face = font();
    face.setStrikeOut(line.Undone);
    face.setItalic(line.Marker);
    return face;
}

QStringList TapeView::RowsOf(const TapeLine& line) const {
    const QFont face = FaceOf(line);
    return WrappedRows(Text(line.Text), face, RowWidth(),
                       QFontMetrics(face).horizontalAdvance(Indent));
}

void TapeView::ShowRow(QListWidgetItem* item, const TapeLine& line, const QStringList& rows,
                       int part) const {
    const bool first = part == 0;
    const bool broken = rows.size() > 1;
    item->setText(first ? rows.front() : Indent + rows.at(part));
    if (!first) {
        item->setData(ContinuationRole, true);
        item->setFlags(Qt::NoItemFlags);
    }
    if (first && (broken || item->data(WholeTextRole).isValid())) {
        item->setData(WholeTextRole, broken ? QVariant(Text(line.Text)) : QVariant());
    }
    // Most lines are plain: they take the list's own face, colour and text, and a day's
    // tape of them holds no font, colour or role of its own. A line that was marked and
    // is plain again has its marks cleared.
    const bool marked = line.Undone || line.Marker;
    const bool wasMarked = item->data(MarkerRole).toBool() || item->data(UndoneRole).toBool();
    if (marked || wasMarked) {
        item->setData(MarkerRole, line.Marker ? QVariant(true) : QVariant());
        item->setData(UndoneRole, line.Undone ? QVariant(true) : QVariant());
        item->setData(Qt::FontRole, marked ? QVariant(FaceOf(line)) : QVariant());
        item->setData(Qt::ForegroundRole,
                      marked ? QVariant(palette().brush(QPalette::Disabled, QPalette::Text))
                             : QVariant());
    }
    // A screen reader hears the whole line on its first row, and what the strike-through
    // shows; a plain line is read as shown.
    if (first) {
        QVariant spoken;
        if (line.Undone) {
            spoken = tr("%1, undone").arg(Text(line.Text));
        } else if (broken) {
            spoken = Text(line.Text);
        }
        if (spoken.isValid() || item->data(Qt::AccessibleTextRole).isValid()) {
            item->setData(Qt::AccessibleTextRole, spoken);
        }
    }
}

bool TapeView::IsContinuation(int row) const {
    const QListWidgetItem* line = item(row);
    return line != nullptr && line->data(ContinuationRole).toBool();
}

int TapeView::FirstRowOf(int row) const {
    while (row > 0 && IsContinuation(row)) {
        --row;
    }
    return row;
}

int TapeView::RowsAt(int row) const {
    int rows = 1;
    while (IsContinuation(row + rows)) {
        ++rows;
    }
    return rows;
}

int TapeView::RowOfLine(int line) const {
    // Lines change at the end of the tape: counted back from there.
    int row = count();
    for (int after = lineCount_; after > line && row > 0;) {
        --row;
        if (!IsContinuation(row)) {
            --after;
        }
    }
    return row;
}

int TapeView::LineOfRow(int row) const {
    int line = -1;
    for (int r = 0; r <= row && r < count(); ++r) {
        if (!IsContinuation(r)) {
            ++line;
        }
    }
    return line;
}

void TapeView::RemoveRowsFrom(int row) {
    while (count() > row) {
        delete takeItem(count() - 1);
    }
}

void TapeView::AddLine(const TapeLine& line) {
    const QStringList rows = RowsOf(line);
    for (int part = 0; part < rows.size(); ++part) {
        // Made whole before it joins the list: the list hears of one new row.
        auto* added = new QListWidgetItem;
        ShowRow(added, line, rows, part);
        addItem(added);
    }
    ++lineCount_;
}

void TapeView::ShowLines(const TapeModel& model, const TapeChanges& changes) {
    const auto& lines = model.Lines();
    const int count = static_cast<int>(lines.size());
    // The newest line stays in sight unless the user scrolled up the tape.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    for (std::size_t n = 0; n < changes.RemovedAtFront && lineCount_ > 0; ++n) {
        for (int rows = RowsAt(0); rows > 0; --rows) {
            delete takeItem(0);
        }
        --lineCount_;
    }
    if (lineCount_ > count) {
        RemoveRowsFrom(RowOfLine(count));
        lineCount_ = count;
    }
    const int from = static_cast<int>(std::min(changes.ChangedFrom, lines.size()));
    int row = RowOfLine(from);
    for (int index = from; index < count; ++index) {
        const TapeLine& line = lines[static_cast<std::size_t>(index)];
        if (index < lineCount_) {
            // A line already shown keeps its rows when it breaks as before (undo marks it).
            const QStringList rows = RowsOf(line);
            if (rows.size() == RowsAt(row)) {
                for (int part = 0; part < rows.size(); ++part) {
                    ShowRow(item(row + part), line, rows, part);
                }
                row += static_cast<int>(rows.size());
                continue;
            }
            RemoveRowsFrom(row);
            lineCount_ = index;
        }
        AddLine(line);
    }
    // The current row moves only while the list has the focus: a new line is not said
    // on its own (the new X is), and a screen reader hears a list's selection.
    if (atEnd && count > 0) {
        if (hasFocus()) {
            setCurrentRow(LastLineRow());
        }
        scrollToBottom();
    }
}

void TapeView::GoToLastLine() {
    if (count() > 0) {
        setCurrentRow(LastLineRow());
    }
}

int TapeView::LastLineRow() const {
    return FirstRowOf(count() - 1);
}

void TapeView::Rewrap() {
    // The lines as the rows hold them, broken again for the face the list now has.
    std::vector<TapeLine> lines;
    lines.reserve(static_cast<std::size_t>(lineCount_));
    for (int row = 0; row < count(); ++row) {
        if (!IsContinuation(row)) {
            TapeLine line;
            line.Text = LineText(row).toStdString();
            line.Marker = item(row)->data(MarkerRole).toBool();
            line.Undone = item(row)->data(UndoneRole).toBool();
            lines.push_back(std::move(line));
        }
    }
    // The list keeps its place: the newest line in sight, or the line at its top.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    const int top = LineOfRow(indexAt(QPoint(0, 0)).row());
    const int current = LineOfRow(currentRow());
    clear();
    lineCount_ = 0;
    for (const TapeLine& line : lines) {
        AddLine(line);
    }
    if (current >= 0) {
        setCurrentRow(RowOfLine(current));
    }
    if (atEnd) {
        scrollToBottom();
    } else if (top >= 0) {
        scrollTo(model()->index(RowOfLine(top), 0), QAbstractItemView::PositionAtTop);
    }
}

void TapeView::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) &&
        lineCount_ > 0) {
        Rewrap();
    }
}

QString TapeView::LineText(int row) const {
    const QListWidgetItem* first = item(FirstRowOf(row));
    if (first == nullptr) {
        return {};
    }
    const QVariant whole = first->data(WholeTextRole);
    return whole.isValid() ? whole.toString() : first->text();
}

QStringList TapeView::LineTexts() const {
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        if (!IsContinuation(row)) {
            texts << LineText(row);
        }
    }
    return texts;
}

bool TapeView::IsLineSelected(int row) const {
    const QListWidgetItem* first = item(FirstRowOf(row));
    return first != nullptr && first->isSelected();
}

QString TapeView::WholeText() const {
    QString text;
    for (int row = 0; row < count(); ++row) {
        if (IsContinuation(row)) {
            continue;
        }
        // Plain text has no strike-through: an undone line says so.
        text += LineText(row) +
                (item(row)->data(UndoneRole).toBool() ? tr("  (undone)") : QString()) +
                QLatin1Char('\n');
    }
    return text;
}

bool TapeView::CanPickUp(int row) const {
    const QListWidgetItem* line = item(row);
    return line != nullptr && !IsContinuation(row) && !line->data(MarkerRole).toBool();
}

void TapeView::PickUpRow(int row) {
    row = FirstRowOf(row);
    if (CanPickUp(row)) {
        emit PickUpAsked(LineOfRow(row));
    }
}

QModelIndex TapeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Home, End and the page keys may land inside a broken line: on its first row instead.
    const QModelIndex index = QListWidget::moveCursor(action, modifiers);
    if (index.isValid() && IsContinuation(index.row())) {
        return model()->index(FirstRowOf(index.row()), 0, rootIndex());
    }
    return index;
}

void TapeView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && IsContinuation(index.row())) {
        setCurrentRow(FirstRowOf(index.row()));
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TapeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && IsContinuation(index.row())) {
        PickUpRow(index.row());
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void TapeView::OpenMenuAt(const QPoint& at) {
    const bool onLine = CanPickUp(currentRow());
    pickUpItem_->setEnabled(onLine);
    copyResultItem_->setEnabled(onLine);
    copyLineItem_->setEnabled(currentItem() != nullptr);
    menu_->popup(at);
}

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (QListWidgetItem* line = itemAt(event->pos())) {
            setCurrentItem(line);
        }
        OpenMenuAt(event->globalPos());
        return;
    }
    const QRect current = visualItemRect(currentItem());
    OpenMenuAt(viewport()->mapToGlobal(current.isValid() ? current.bottomLeft() : QPoint()));
}

void TapeView::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Escape || key == Qt::Key_F8) && modifiers == Qt::NoModifier) {
        emit LeaveAsked();
        return;
    }
    if (key == Qt::Key_K && modifiers == Qt::ControlModifier) {
        emit HideAsked();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        PickUpRow(currentRow());
        return;
    }
    if (key == Qt::Key_C && modifiers == Qt::ControlModifier) {
        if (currentItem() != nullptr) {
            emit CopyTextAsked(LineText(currentRow()));
        }
        return;
    }
    if (key == Qt::Key_C && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        emit CopyTextAsked(WholeText());
        return;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuEvent);
        return;
    }
    QListWidget::keyPressEvent(event);
}
