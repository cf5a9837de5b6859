/*
 * Puts a "Paste Expression" item after each menu's paste item and sends both that item and the key
 * command to PasteExpression. PasteExpression reads the clipboard text as UTF-8 and gives it to
 * ReadCExpression. A refusal only writes a tape note and an announcement. An accepted value goes
 * through BeginEntry, RecordStep and SetX in that order, with a further announcement when bits
 * were lost.
 */
#include "expression/ExpressionPasteRoom.h"

#include "accessibility/Announcer.h"
#include "tape/TapeRoom.h"

#include "CExpression.h"
#include "CalcState.h"
#include "StepRecord.h"
#include "StrictReading.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace {

// The menu's own paste item, which the new item follows.
QAction* PasteItemOf(const QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // The first action whose object name both starts with "mni_" and ends with "Paste" wins; a
        // menu without one yields nullptr.
        if (action->objectName().startsWith(QLatin1String("mni_")) &&
            action->objectName().endsWith(QLatin1String("Paste"))) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

ExpressionPasteRoom::ExpressionPasteRoom(QWidget* window, Announcer& announcer,
                                         const QList<QMenu*>& menus, TapeRoom& tape)
    : QObject(window), announcer_(announcer), tape_(tape) {
    for (QMenu* menu : menus) {
        const QAction* paste = PasteItemOf(menu);
        if (paste == nullptr) {
            continue; // the bit numbering's menu
        }
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(paste);
        // When the paste item is last, before is nullptr and insertAction appends, so the new item
        // still lands right after it.
        QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
        auto* item = new QAction(tr("Paste Expression"), menu);
        // The name is derived from the menu's, so items stay distinct across menus as long as the
        // menus' names are.
        item->setObjectName(menu->objectName() + QStringLiteral("_expression"));
        menu->insertAction(before, item);
        connect(item, &QAction::triggered, this, &ExpressionPasteRoom::PasteExpression);
    }
}

void ExpressionPasteRoom::PasteExpression() {
    // The text is untrusted: the reader refuses a long or deeply nested one at once.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Without mime data the empty text still goes to the reader rather than returning early.
    const QByteArray text = content != nullptr ? content->text().toUtf8() : QByteArray();
    // The view points into text, which lives until the end of this function and so outlasts
    // reading and quoted.
    const std::string_view pasted(text.constData(), static_cast<std::size_t>(text.size()));
    const ExpressionReading reading = ReadCExpression(pasted);
    const std::string source = tr("paste expression").toStdString();
    // Built before the acceptance check because both the refusal note and the recorded step use
    // it.
    const std::string quoted = QuotedForMessage(pasted);
    if (!reading.Accepted()) {
        // Nothing changes, so undo has no step: the tape takes the line by itself.
        const QString refusal = tr("refused: %1").arg(QString::fromStdString(reading.Refusal));
        tape_.AddNote(source + " \"" + quoted + "\" " + refusal.toStdString());
        announcer_.AnnounceLater(
            tr("Expression refused: %1").arg(QString::fromStdString(reading.Refusal)));
        return;
    }
    BeginEntry();
    StepRecord record;
    record.Op = StepOp::Outside;
    record.Source = source;
    record.Text = quoted;
    record.Note = "= " + ExpressionValueNote(reading);
    RecordStep(std::move(record));
    SetX(reading.Value);
    // The lost-bits note is queued to follow the announcement of the new X.
    if (reading.BitsLost) {
        announcer_.AnnounceAfterXLater(QString::fromStdString(LostBitsNote(reading)));
    }
}

bool ExpressionPasteRoom::RunCommand(KeyCommand command) {
    // False tells the caller this addition did not take the command.
    if (command != KeyCommand::PasteExpression) {
        return false;
    }
    PasteExpression();
    return true;
}
