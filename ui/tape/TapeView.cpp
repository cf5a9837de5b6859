#include "tape/TapeView.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int MarkerRole = Qt::UserRole;     // the row closes an earlier run
constexpr int UndoneRole = Qt::UserRole + 1; // the row's step is undone
constexpr int MarkedRole = Qt::UserRole + 2; // either: the row has its own face and colour

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TapeView::TapeView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lst_tape"));
    setAccessibleName(tr("Tape"));
    setAccessibleDescription(
        tr("Enter picks a line up into X, the Menu key copies, Escape goes back to X"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CreateMenu();
    // A double click, never a single one, whatever the style calls activation.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* line) {
        if (CanPickUp(row(line))) {
            emit PickUpAsked(row(line));
        }
    });
}

void TapeView::CreateMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("pm_tape"));
    pickUpItem_ = menu_->addAction(tr("Pick Up into X"));
    pickUpItem_->setShortcut(QKeySequence(Qt::Key_Return));
    connect(pickUpItem_, &QAction::triggered, this, [this] { emit PickUpAsked(currentRow()); });
    copyResultItem_ = menu_->addAction(tr("Copy Result"));
    connect(copyResultItem_, &QAction::triggered, this,
            [this] { emit CopyResultAsked(currentRow()); });
    copyLineItem_ = menu_->addAction(tr("Copy Line"));
    copyLineItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(copyLineItem_, &QAction::triggered, this, [this] {
        if (QListWidgetItem* line = currentItem()) {
            emit CopyTextAsked(line->text());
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

void TapeView::ShowRow(QListWidgetItem* item, const TapeLine& line) const {
    item->setText(Text(line.Text));
    // Most lines are plain: they take the list's own face, colour and text, and a day's
    // tape of them holds no font, colour or role of its own. A line that was marked and
    // is plain again has its marks cleared.
    const bool marked = line.Undone || line.Marker;
    if (!marked && !item->data(MarkedRole).toBool()) {
        return;
    }
    item->setData(MarkedRole, marked ? QVariant(true) : QVariant());
    item->setData(MarkerRole, line.Marker ? QVariant(true) : QVariant());
    item->setData(UndoneRole, line.Undone ? QVariant(true) : QVariant());
    if (marked) {
        QFont face = font();
        face.setStrikeOut(line.Undone);
        face.setItalic(line.Marker);
        item->setFont(face);
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    } else {
        item->setData(Qt::FontRole, QVariant());
        item->setData(Qt::ForegroundRole, QVariant());
    }
    // A screen reader hears what the strike-through shows; a plain line is read as shown.
    item->setData(Qt::AccessibleTextRole,
                  line.Undone ? QVariant(tr("%1, undone").arg(Text(line.Text))) : QVariant());
}

void TapeView::ShowLines(const TapeModel& model, const TapeChanges& changes) {
    const auto& lines = model.Lines();
    const int count = static_cast<int>(lines.size());
    // The newest line stays in sight unless the user scrolled up the tape.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    for (std::size_t n = 0; n<changes.RemovedAtFront&& this->count()> 0; ++n) {
        delete takeItem(0);
    }
    while (this->count() > count) {
        delete takeItem(this->count() - 1);
    }
    const int from = static_cast<int>(std::min(changes.ChangedFrom, lines.size()));
    for (int row = from; row < count; ++row) {
        const TapeLine& line = lines[static_cast<std::size_t>(row)];
        if (row < this->count()) {
            ShowRow(item(row), line);
        } else {
            // Made whole before it joins the list: the list hears of one new row.
            auto* added = new QListWidgetItem;
            ShowRow(added, line);
            addItem(added);
        }
    }
    // The current row moves only while the list has the focus: a new line is not said
    // on its own (the new X is), and a screen reader hears a list's selection.
    if (atEnd && count > 0) {
        if (hasFocus()) {
            setCurrentRow(count - 1);
        }
        scrollToBottom();
    }
}

QString TapeView::WholeText() const {
    QString text;
    for (int row = 0; row < count(); ++row) {
        // Plain text has no strike-through: an undone line says so.
        const QListWidgetItem* line = item(row);
        text += line->text() + (line->data(UndoneRole).toBool() ? tr("  (undone)") : QString()) +
                QLatin1Char('\n');
    }
    return text;
}

bool TapeView::CanPickUp(int row) const {
    const QListWidgetItem* line = item(row);
    return line != nullptr && !line->data(MarkerRole).toBool();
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
        if (CanPickUp(currentRow())) {
            emit PickUpAsked(currentRow());
        }
        return;
    }
    if (key == Qt::Key_C && modifiers == Qt::ControlModifier) {
        if (QListWidgetItem* line = currentItem()) {
            emit CopyTextAsked(line->text());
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
