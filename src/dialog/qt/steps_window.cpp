/*
 * Shows a recorded sequence of a method's steps, one at a time. The constructor builds the widgets
 * and connects the buttons, slider and keys to showStep. showStep clamps the index, stores it in
 * current_, and then has showStepTexts write the sentence, the table and the position. fillTable
 * rebuilds the whole table for each step, with a narrow rule column before each block and a notes
 * column at the end. The buttons' event filter keeps the arrow keys moving between steps instead
 * of moving the focus.
 */
#include "dialog/qt/steps_window.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/step_sentences.h"
#include "app/step_texts.h"
#include "dialog/qt/program_icon.h"
#include "dialog/qt/qt_text.h"

namespace corvane {
namespace {

// The item data that says a cell holds the pivot.
constexpr int kPivotRole = Qt::UserRole + 1;
// The width of the rule before the right-hand sides and the iterates.
constexpr int kRuleWidth = 3;

// Turns a colour string such as those in kStepColours into a QColor.
QColor colour(std::string_view hex) { return QColor(toQt(hex)); }

// Draws a frame around the pivot's cell.
class PivotFrame : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The ordinary cell is drawn first, so the frame lies over its background and text.
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kPivotRole).toBool()) return;
        painter->save();
        painter->setPen(QPen(colour(kStepColours.pivot), 2));
        // The rectangle is inset by one pixel so the two-pixel pen stays inside the cell; save and
        // restore keep the pen from reaching later cells.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

QTableWidgetItem* cellItem(const StepCell& cell) {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An empty cell keeps only its alignment: it gets no text, no colours and no pivot role, so
    // PivotFrame never frames it.
    if (cell.marks & kEmptyMark) return item;
    item->setText(toQt(stepNumber(cell.value)));
    QFont font = item->font();
    // Only one background is used, in the order changed, then used, then searched; a cell that is
    // both changed and used shows the changed colour.
    if (cell.marks & kChangedMark) item->setBackground(colour(kStepColours.changed));
    else if (cell.marks & kUsedMark) item->setBackground(colour(kStepColours.used));
    else if (cell.marks & kSearchedMark) item->setBackground(colour(kStepColours.searched));
    font.setBold((cell.marks & kChangedMark) != 0);
    // The stored mark changes only the font and the text colour, so it can combine with any of the
    // backgrounds.
    if (cell.marks & kStoredMark) {
        font.setItalic(true);
        item->setForeground(colour(kStepColours.stored));
    }
    item->setFont(font);
    item->setData(kPivotRole, (cell.marks & kPivotMark) != 0);
    return item;
}

QString legendText(int language) {
    const StepViewTexts& t = stepViewTexts(language);
    const StepColours& c = kStepColours;
    // Each chip is a span styled like the mark it names; the name is HTML-escaped because the
    // label shows rich text.
    auto chip = [](std::string_view style, std::string_view text) {
        return QStringLiteral("<span style=\"%1\">&nbsp;%2&nbsp;</span> ").arg(toQt(style), toQt(text).toHtmlEscaped());
    };
    return toQt(t.legend) + QStringLiteral(": ") +
           chip("border: 2px solid " + std::string(c.pivot) + "; color: " + std::string(c.pivot), t.pivot) +
           chip("background-color: " + std::string(c.searched), t.searched) +
           chip("background-color: " + std::string(c.changed) + "; font-weight: bold", t.changed) +
           chip("background-color: " + std::string(c.used), t.used) +
           chip("color: " + std::string(c.stored) + "; font-style: italic", t.stored) +
           chip("background-color: " + std::string(c.exchanged), t.exchanged);
}

}  // namespace

// The buttons start without text; showTexts gives them their words in the request's language.
StepsWindow::StepsWindow(StepsRequest request, QWidget* parent)
    : QWidget(parent, Qt::Window),
      request_(std::move(request)),
      sentence_(new QLabel),
      table_(new QTableWidget),
      slider_(new QSlider(Qt::Horizontal)),
      position_(new QLabel),
      legend_(new QLabel),
      keys_(new QLabel),
      first_(namedButton({}, "first")),
      previous_(namedButton({}, "previous")),
      next_(namedButton({}, "next")),
      last_(namedButton({}, "last")),
      close_(namedButton({}, "close")) {
    setObjectName(QStringLiteral("stepsWindow"));
    // Closing frees the window, and the platform's QPointer to it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());

    legend_->setTextFormat(Qt::RichText);
    legend_->setWordWrap(true);
    sentence_->setObjectName(QStringLiteral("stepSentence"));
    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps room for three lines whatever the length of the step's sentence.
    sentence_->setMinimumHeight(3 * sentence_->fontMetrics().lineSpacing());
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    table_->setObjectName(QStringLiteral("stepMatrix"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setItemDelegate(new PivotFrame(table_));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Without this lower minimum, the header would keep the 3-pixel rule columns wider.
    table_->horizontalHeader()->setMinimumSectionSize(kRuleWidth);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table as large as its cells, the window's room left below it.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    slider_->setObjectName(QStringLiteral("stepSlider"));
    // The slider counts from 1, while step indices count from 0; the handlers convert with +1 and
    // −1.
    slider_->setRange(1, stepCount());
    slider_->setFocusPolicy(Qt::NoFocus);
    position_->setObjectName(QStringLiteral("stepPosition"));
    keys_->setEnabled(false);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(first_);
    navigation->addWidget(previous_);
    navigation->addWidget(slider_, 1);
    navigation->addWidget(next_);
    navigation->addWidget(last_);
    navigation->addWidget(position_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(keys_, 1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(legend_);
    layout->addWidget(sentence_);
    auto* matrix = new QHBoxLayout;
    matrix->addWidget(table_);
    // The stretch keeps the table at its own width on the left.
    matrix->addStretch(1);
    layout->addLayout(matrix);
    layout->addStretch(1);
    layout->addLayout(navigation);
    layout->addLayout(bottom);

    connect(first_, &QPushButton::clicked, this, [this] { showStep(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showStep(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showStep(current_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showStep(stepCount() - 1); });
    // showStep sets the slider, which emits valueChanged again; the repeated index then returns
    // early, so there is no loop.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { showStep(value - 1); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* button : {first_, previous_, next_, last_, close_}) button->installEventFilter(this);

    showTexts();
    // current_ starts at −1, so this call always fills the window.
    showStep(0);
    // Wide enough for the widest step's cells and notes, which a later step
    // may need: the last one's numbers and the first steps' notes.
    fillTable(request_.steps.steps.back());
    const int widest = table_->sizeHint().width();
    fillTable(request_.steps.steps[std::min<std::size_t>(1, request_.steps.steps.size() - 1)]);
    const int width = std::max(widest, table_->sizeHint().width());
    fillTable(request_.steps.steps.front());
    // For example, a widest table of 900 gives a width of 940, inside the 760–1500 range; a table
    // of 1600 is held to 1500.
    resize(std::clamp(width + 40, 760, 1500), std::clamp(table_->sizeHint().height() + 220, 320, 950));
}

// The guard skips the step texts while no step has been shown yet.
void StepsWindow::setLanguage(int language) {
    request_.language = language;
    showTexts();
    if (current_ >= 0) showStepTexts(request_.steps.steps[static_cast<std::size_t>(current_)]);
}

// The window's own words; the step's are told by showStepTexts.
void StepsWindow::showTexts() {
    const StepViewTexts& texts = stepViewTexts(request_.language);
    setWindowTitle(toQt(fillIn(texts.title, {stepsMethodName(request_.steps.method)})));
    first_->setText(toQt(texts.first));
    previous_->setText(toQt(texts.previous));
    next_->setText(toQt(texts.next));
    last_->setText(toQt(texts.last));
    close_->setText(toQt(texts.close));
    legend_->setText(legendText(request_.language));
    keys_->setText(toQt(texts.keys));
}

bool StepsWindow::moveByKey(int key) {
    // showStep clamps the index, so a key pressed at either end leaves the step as it is.
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up: showStep(current_ - 1); return true;
        case Qt::Key_Right:
        case Qt::Key_Down: showStep(current_ + 1); return true;
        case Qt::Key_Home: showStep(0); return true;
        case Qt::Key_End: showStep(stepCount() - 1); return true;
        default: return false;
    }
}

void StepsWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that do not move between steps go on to the default handling.
    if (!moveByKey(event->key())) QWidget::keyPressEvent(event);
}

// A button with the focus would move the focus with the arrows: the window
// takes them first (the table and the slider never have the focus).
bool StepsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only navigation keys are taken; any other key, Space for one, still reaches the button.
    if (event->type() == QEvent::KeyPress &&
        moveByKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StepsWindow::showStep(int index) {
    // With 5 steps, an index of 7 becomes 4 and −1 becomes 0.
    index = std::clamp(index, 0, stepCount() - 1);
    if (index == current_) return;
    current_ = index;
    showStepTexts(request_.steps.steps[static_cast<std::size_t>(index)]);
    slider_->setValue(index + 1);
    // The buttons that lead past an end are disabled at that end.
    first_->setEnabled(index > 0);
    previous_->setEnabled(index > 0);
    next_->setEnabled(index + 1 < stepCount());
    last_->setEnabled(index + 1 < stepCount());
}

// The sentence, the matrix with its row notes and the position of the step shown.
void StepsWindow::showStepTexts(const Step& step) {
    // The sentence is looked up by current_, so showStep must set current_ before this call.
    sentence_->setText(toQt(stepSentence(request_.steps, static_cast<std::size_t>(current_), request_.language)));
    fillTable(step);
    position_->setText(toQt(fillIn(stepViewTexts(request_.language).stepOf, {current_ + 1, stepCount()})));
}

// The cells in the order of stepRow, a narrow dark column before each block
// after A, and the note of each row in the last column.
void StepsWindow::fillTable(const Step& step) {
    const MethodSteps& run = request_.steps;
    const std::vector<std::string> names = stepColumnNames(run);
    // The block starts are read from row 1 only, so each row must start its blocks in the same
    // columns. For example, names A1 A2 A3 B1 with B1 starting a block give the headers A1 A2 A3
    // "" B1 "" and rules [3].
    const std::vector<StepCell> first = stepRow(step, 1);
    QStringList headers;
    std::vector<int> rules;
    for (std::size_t c = 0; c < names.size(); ++c) {
        if (first[c].startsBlock) {
            rules.push_back(static_cast<int>(headers.size()));
            headers << QString();
        }
        headers << toQt(names[c]);
    }
    // This last, untitled column takes the row notes.
    headers << QString();
    // clear drops every item and header, so each step rebuilds the table from nothing.
    table_->clear();
    table_->setRowCount(run.n);
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    for (int i = 1; i <= run.n; ++i) {
        auto* name = new QTableWidgetItem(QString::number(i));
        // Rows are numbered from 1, the same numbering as the step's exchanged pair.
        if (i == step.exchanged[0] || i == step.exchanged[1]) name->setBackground(colour(kStepColours.exchanged));
        table_->setVerticalHeaderItem(i - 1, name);
        int column = 0;
        for (const StepCell& cell : stepRow(step, i)) {
            if (cell.startsBlock) {
                auto* rule = new QTableWidgetItem;
                rule->setBackground(Qt::darkGray);
                table_->setItem(i - 1, column++, rule);
            }
            table_->setItem(i - 1, column++, cellItem(cell));
        }
        // After the loop, column is just past the last cell, which is the notes column.
        table_->setItem(i - 1, column, new QTableWidgetItem(toQt(rowNoteText(step, i, request_.language))));
    }
    for (int rule : rules) {
        // Set after the items are placed, so the fixed width overrides the resize-to-contents mode
        // for these columns only.
        table_->horizontalHeader()->setSectionResizeMode(rule, QHeaderView::Fixed);
        table_->setColumnWidth(rule, kRuleWidth);
    }
}

}  // namespace corvane
