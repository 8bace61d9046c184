/*
 * Qt side of the dialog's desktop services. Each service hands its work to a helper or a Qt box,
 * placed over activeParent(). The chart, explorer, comparison, steps and note windows are held in
 * QPointers, which Qt sets to null when the object is deleted. Each show call either reuses its
 * window or deletes and rebuilds it, and setLanguage re-texts whichever of them are still open.
 */
#include "dialog/qt/qt_platform.h"

#include "dialog/qt/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "dialog/program_search_path.h"
#include "dialog/qt/file_chooser.h"
#include "dialog/qt/help_dialogs.h"
#include "dialog/qt/page_view.h"
#include "dialog/qt/question_box.h"
#include "dialog/qt/qt_text.h"
#include "dialog/qt/text_editor.h"

namespace corvane {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the listed enumerators, which then gets no icon.
    return QMessageBox::NoIcon;
}


}  // namespace

QWidget* activeParent() {
    // An open modal dialog is the one taking input, so a new box is placed over it rather than
    // over the window beneath it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void QtMessageService::show(std::string_view text, std::string_view title, MessageIcon icon) {
    ArrowWhileOpen arrow;
    // The views carry explicit sizes because a string_view need not end in a null character.
    QMessageBox box(boxIcon(icon), QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok,
                    activeParent());
    // Plain text, so that a message holding < or & is never taken as rich text by Qt's automatic
    // detection.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<std::string> QtPlatform::chooseFile(const FileRequest& request) {
    return chooseFileWithDialog(request, activeParent());
}

void QtPlatform::editFile(const std::string& path) { editTextFile(QString::fromStdString(path), activeParent()); }

void QtPlatform::viewFile(const std::string& path, int language) {
    viewLargeFile(QString::fromStdString(path), language, activeParent());
}

std::optional<std::string> QtPlatform::findFile(const std::string& name) { return findOnProgramSearchPath(name); }

void QtPlatform::showDataFileHelp(const DataFileHelpWindow& window, const std::function<void()>& onSave) {
    runDataFileHelp(window, onSave, activeParent());
}

void QtPlatform::showIterationHelp(const IterationHelpWindow& window) { runIterationHelp(window, activeParent()); }

void QtPlatform::showAbout(const AboutWindow& window) { runAbout(window, activeParent()); }

QtPlatform::~QtPlatform() {
    // Each pointer is already null for a window that is gone, and deleting null does nothing.
    delete convergence_;
    delete explorer_;
    delete comparison_;
    delete steps_;
    delete note_;
}

void QtPlatform::showConvergenceChart(const IterationHistory& history, float eps, int language) {
    // Unlike the other windows, the chart is made once and then reused; raise brings it in front
    // when it is already open.
    if (convergence_ == nullptr) convergence_ = new ConvergenceWindow(activeParent());
    convergence_->showRun(history, eps, language);
    convergence_->show();
    convergence_->raise();
}

// One explorer at a time: a new one ends the one before.
void QtPlatform::showOmegaExplorer(const OmegaExplorerRequest& request) {
    // Deleting first means there is at most one explorer; explorer_ is null if none was made or it
    // is gone.
    delete explorer_;
    explorer_ = new OmegaExplorerWindow(request, activeParent());
    explorer_->show();
}

// One comparison at a time: a new one ends the one before.
void QtPlatform::showComparison(const ComparisonRequest& request) {
    delete comparison_;
    comparison_ = new ComparisonWindow(request, activeParent());
    comparison_->show();
}

// One step-by-step window at a time: a new one takes the place of the one before.
void QtPlatform::showSteps(const StepsRequest& request) {
    delete steps_;
    steps_ = new StepsWindow(request, activeParent());
    steps_->show();
}

void QtPlatform::showNote(const Note& note, int language) {
    delete note_;
    // The note's texts are kept so that setLanguage can write them again in another language.
    noteTexts_ = note;
    note_ = new QMessageBox(QMessageBox::Information, toQt(note.title.in(language)), toQt(note.text.in(language)),
                            QMessageBox::Ok, activeParent());
    // Non-modal, so the dialog stays usable while the note is open; deleting itself on close turns
    // note_ back to null.
    note_->setWindowModality(Qt::NonModal);
    note_->setAttribute(Qt::WA_DeleteOnClose);
    note_->show();
}

// The note is re-texted from noteTexts_, and each other open window re-texts itself.
void QtPlatform::setLanguage(int language) {
    if (note_ != nullptr) {
        note_->setWindowTitle(toQt(noteTexts_.title.in(language)));
        note_->setText(toQt(noteTexts_.text.in(language)));
    }
    if (convergence_ != nullptr) convergence_->setLanguage(language);
    if (explorer_ != nullptr) explorer_->setLanguage(language);
    if (comparison_ != nullptr) comparison_->setLanguage(language);
    if (steps_ != nullptr) steps_->setLanguage(language);
}

void QtPlatform::runInBackground(BackgroundRun run) { runner_.start(std::move(run), activeParent()); }

void QtPlatform::stopRunAndWait() { runner_.stopAndWait(); }

int QtPlatform::ask(const Question& question) { return askInBox(question, activeParent()); }

void QtPlatform::setBusy(bool busy) {
    // Qt stacks override cursors, so every setBusy(true) must be matched by one setBusy(false).
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace corvane
