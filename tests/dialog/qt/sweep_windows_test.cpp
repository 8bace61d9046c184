// The chart and explorer windows of the real dialog: a SOR SOLVE opens the
// chart of its history, the explorer shows the rows exploreOmega gives, stops
// between two factors, and "use this omega" fills the Omega field.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QScrollBar>
#include <QXYSeries>

#include "dialog/control_ids.h"
#include "dialog/qt/comparison_chart.h"
#include "dialog/qt/convergence_chart.h"
#include "qt_test_support.h"
#include "textio/decimal_text.h"

namespace corvane::testing {
namespace {

using namespace control;

// The 3 x 3 system each test of this fixture reads: a title line, "3 1" (order 3, one right-hand
// side), the three rows of A, then b on one line, with Windows line ends.
constexpr const char* kSystem3 = "Sistem 3 x 3\r\n3 1\r\n 4 -2 1\r\n 3 6 -4\r\n 2 1 8\r\n 3 3 28\r\n";
// Row of the method list the fixture clicks to choose SOR; row 0 is Gauss, as the steps test uses
// it.
constexpr int kSorRow = 4;

class SweepWindowsQtTest : public ::testing::Test {
protected:
    // Each test starts with the dialog shown, the system read, SOR chosen and EPS 1e-5, NLIM 50
    // and OMEGA 1.1 in their fields. setText writes the fields without typing, and a later test
    // may overwrite them before its own click, as the last comparison test does with NLIM and
    // OMEGA.
    SweepWindowsQtTest() {
        showAndRead(dialog, platform, directory, QStringLiteral("system3.txt"), kSystem3);
        clickEntry(*controlOf<QListWidget>(dialog, kMethodList), kSorRow);
        controlOf<QLineEdit>(dialog, kEps)->setText(QStringLiteral("1e-5"));
        controlOf<QLineEdit>(dialog, kNlim)->setText(QStringLiteral("50"));
        controlOf<QLineEdit>(dialog, kOmega)->setText(QStringLiteral("1.1"));
    }
    // Each click waits on runEnded, so a click that starts no run returns as soon as the runner is
    // idle.
    void click(int id) { clickAndWait(dialog, platform, id); }

    QTemporaryDir directory;
    // Declared before the session, which is built on it, so the platform is made first and
    // destroyed after the session; the temporary directory holding the data file goes last of all.
    ScriptedQtPlatform platform;
    DialogSession session{platform};
    MainDialog& dialog = session.dialog();
};

TEST_F(SweepWindowsQtTest, SorSolveOpensTheChartOfItsSweeps) {
    // The chart button stays disabled until a SOR SOLVE has produced a history to show.
    EXPECT_FALSE(controlOf(dialog, kConvergenceChart)->isEnabled());
    click(kSolve);
    ConvergenceWindow* window = platform.convergenceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(controlOf(dialog, kConvergenceChart)->isEnabled());
    QXYSeries* b1 = nullptr;
    // The series of the first right-hand side is found by its name; the static_cast relies on the
    // chart's history series being XY series.
    for (QAbstractSeries* series : window->chart()->series()) {
        if (series->name() == QStringLiteral("b1")) b1 = static_cast<QXYSeries*>(series);
    }
    ASSERT_NE(b1, nullptr);
    // One point per sweep, so the count is the number of sweeps the SOR run took with EPS 1e-5,
    // NLIM 50 and OMEGA 1.1.
    EXPECT_EQ(b1->count(), 15) << "the SOR run of this system takes 15 sweeps";
    // Once the window is closed, the chart button must show it again; the platform keeps the
    // window, so the pointer it returns afterwards is not null.
    window->close();
    click(kConvergenceChart);
    EXPECT_TRUE(platform.convergenceWindow()->isVisible());
}

TEST_F(SweepWindowsQtTest, TheExplorerShowsEachFactorsRowAndFillsOmega) {
    click(kOmegaExplorer);
    OmegaExplorerWindow* explorer = platform.omegaExplorerWindow();
    ASSERT_NE(explorer, nullptr);
    // The explorer runs off the dialog's thread, so the dialog stays enabled while it works.
    EXPECT_TRUE(dialog.QWidget::isEnabled()) << "the dialog goes on while the explorer runs";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !explorer->running(); }, 20000));
    // The expected rows are computed again on the test's thread, from the same state and the
    // default range of factors, so each row must match in omega and in sweeps.
    const std::vector<OmegaRow> expected = exploreOmega(session.state(), omegaValues(OmegaRange{}));
    ASSERT_EQ(explorer->rows().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(explorer->rows()[k].omega, expected[k].omega);
        EXPECT_EQ(explorer->rows()[k].sweeps, expected[k].sweeps);
    }
    EXPECT_EQ(explorer->findChild<QTableWidget*>()->rowCount(), static_cast<int>(expected.size()));
    QTest::mouseClick(explorer->findChild<QPushButton*>(QStringLiteral("useOmega")), Qt::LeftButton);
    // "use this omega" writes the best factor into both the Omega field and the session state, as
    // its shortest float text.
    EXPECT_EQ(controlOf<QLineEdit>(dialog, kOmega)->text().toStdString(), shortestFloatText(*bestOmega(expected)));
    EXPECT_EQ(session.state().OMEGA_TEXT, shortestFloatText(*bestOmega(expected)));
}

TEST_F(SweepWindowsQtTest, StopEndsTheExplorationBetweenTwoFactors) {
    click(kOmegaExplorer);
    OmegaExplorerWindow* explorer = platform.omegaExplorerWindow();
    // Waiting for the first row makes the stop land after the exploration has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !explorer->rows().empty(); }, 20000));
    QTest::mouseClick(explorer->findChild<QPushButton*>(QStringLiteral("stop")), Qt::LeftButton);
    const std::size_t rows = explorer->rows().size();
    // The 50 ms give a run that ignored the stop time to add a row, so an unchanged count shows
    // nothing came after it.
    QTest::qWait(50);
    EXPECT_FALSE(explorer->running());
    EXPECT_EQ(explorer->rows().size(), rows);
    // Fewer rows than factors in the default range proves the exploration ended early.
    EXPECT_LT(rows, omegaValues(OmegaRange{}).size());
}

// Compara runs every method off the dialog's thread: the dialog goes on, the
// rows are those compareMethods gives for the data as read (also after a
// SOLVE changed them), and the chart shows one bar per row.
TEST_F(SweepWindowsQtTest, TheComparisonShowsEveryMethodsRowsBesideTheDialog) {
    // SOR's SOLVE changes the data in the state; the comparison must still give the rows of the
    // data as read.
    click(kSolve);  // SOR works on the read data; the comparison reads them again
    click(kCompare);
    ComparisonWindow* window = platform.comparisonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(dialog.QWidget::isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->running(); }, 20000));
    // The rows come in this order, one per method.
    const std::vector<Method> methods{Method::Gauss, Method::Lu, Method::GaussSeidel, Method::Sor};
    ASSERT_EQ(window->rows().size(), methods.size());
    for (std::size_t k = 0; k < methods.size(); ++k) {
        EXPECT_EQ(window->rows()[k].method, methods[k]);
        EXPECT_LT(*window->rows()[k].residual, 1e-4);
    }
    EXPECT_EQ(window->findChild<QTableWidget*>()->rowCount(), 4);
    ASSERT_EQ(window->chart()->series().size(), 1);
    auto* bars = qobject_cast<QAbstractBarSeries*>(window->chart()->series().front());
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->objectName(), QString::fromLatin1(kComparisonBarsName));
    EXPECT_EQ(bars->barSets().front()->count(), 4) << "one bar per row, residuals of 0 at the foot of the axis";
    // Stop is disabled once the comparison has ended.
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("stop"))->isEnabled());
}

TEST_F(SweepWindowsQtTest, StopEndsTheComparisonBeforeTheNextMethod) {
    click(kCompare);
    ComparisonWindow* window = platform.comparisonWindow();
    // The stop is pressed at once, before the run reaches its first method, so no row is kept.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("stop")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->running(); }, 20000));
    EXPECT_TRUE(window->rows().empty()) << "stopped before the first method";
    window->close();  // closing ends it; a new comparison can start
    click(kCompare);
    // The predicate checks for a window before asking whether it runs, since the platform may have
    // none while the new comparison starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform.comparisonWindow() && !platform.comparisonWindow()->running(); }, 20000));
    EXPECT_EQ(platform.comparisonWindow()->rows().size(), 4u);
}

// Below the table, once the comparison ends: the cond1 estimate and each
// method whose SOLVE refused it, with the reason; the residual and the error
// named for what they are (of the whole X for an inverse); in either
// language, the table's columns fit the window's width.
TEST_F(SweepWindowsQtTest, TheComparisonNamesItsQuantitiesAndTellsTheEstimateAndTheMethodsNotRun) {
    // A file with four right-hand sides, each b on its own line after A.
    const QString fourRightHandSides = directory.filePath(QStringLiteral("four-b.txt"));
    writeText(fourRightHandSides,
              "Sistem 3 x 3, patru termeni liberi\r\n3 4\r\n 4 -2 1\r\n 3 6 -4\r\n 2 1 8\r\n"
              " 3 3 28\r\n 3 5 11\r\n 1 1 1\r\n 0 9 2\r\n");
    const QString inverse = directory.filePath(QStringLiteral("inverse3.txt"));
    // The inverse's file gives only the order, 3, and the matrix, with no b.
    writeText(inverse, "Inversa 3 x 3\r\n3\r\n 2 -1 0\r\n -1 2 -1\r\n 0 -1 2\r\n");
    const QString system = directory.filePath(QStringLiteral("system3.txt"));
    // First case: NLIM 3 with OMEGA 0 leaves only SOR refused. Second: NLIM 0 makes both iterative
    // methods refused. Third: valid values, so the summary holds only the estimate.
    const struct {
        int language;
        int problem;
        QString file;
        const char* nlim;
        const char* omega;
        QStringList quantities;  // the residual's and the error's headers, the start of the chart's title
        QString summary;
    } cases[] = {
        // The widest table: the longest outcome, more rows than the window shows.
        {kRomanianButton, kSystem, fourRightHandSides, "3", "0",
         {"max |A*x - b|", "max |x - x_exact|", "Diferenta max |A*x - b|"},
         "cond1(A) estimat ~ 2.5E+00\nsor nu a rulat: Introdu EPS si/sau NLIM si/sau OMEGA"},
        {kEnglishButton, kSystem, system, "0", "0",
         {"max |A*x - b|", "max |x - x_exact|", "Residual max |A*x - b|"},
         "Estimated cond1(A) ~ 2.5E+00\ngauss-seidel not run: Introdu EPS si/sau NLIM\n"
         "sor not run: Introdu EPS si/sau NLIM si/sau OMEGA"},
        {kEnglishButton, kInversion, inverse, "50", "1.1",
         {"max |A*X - I|", "max |X - X_exact|", "Residual max |A*X - I|"}, "Estimated cond1(A) ~ 8.0E+00"},
    };
    for (const auto& c : cases) {
        click(c.language);
        click(c.problem);
        // The answer is queued before Selecteaza, whose file dialog takes it from the front of
        // fileAnswers.
        platform.fileAnswers.push_back(c.file.toStdString());
        click(kSelect);
        click(kRead);
        controlOf<QLineEdit>(dialog, kNlim)->setText(QString::fromLatin1(c.nlim));
        controlOf<QLineEdit>(dialog, kOmega)->setText(QString::fromLatin1(c.omega));
        click(kCompare);
        ComparisonWindow* window = platform.comparisonWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->running(); }, 20000));
        // Pending events are handled so that the table's layout and the summary's visibility are
        // up to date before they are checked.
        QCoreApplication::processEvents();
        const std::string name = c.file.toStdString();
        auto* table = window->findChild<QTableWidget*>();
        EXPECT_EQ(table->horizontalHeaderItem(4)->text().toStdString(), c.quantities[0].toStdString()) << name;
        EXPECT_EQ(table->horizontalHeaderItem(5)->text().toStdString(), c.quantities[1].toStdString()) << name;
        EXPECT_TRUE(window->chart()->title().startsWith(c.quantities[2])) << window->chart()->title().toStdString();
        auto* summary = window->findChild<QLabel*>(QStringLiteral("comparisonSummary"));
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->isVisible()) << name;
        EXPECT_EQ(summary->text().toStdString(), c.summary.toStdString());
        // No horizontal scroll bar means the columns fit the window's width in this language.
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << name;
    }
}

// The conditioning note stands beside the dialog, which goes on; a new note
// takes the old one's place.
TEST(ConditioningNoteQt, ShownBesideTheDialogWithoutBlockingIt) {
    // Only the platform is needed: showNote is called on it directly, with no dialog.
    ScriptedQtPlatform platform;
    const Note note{{"Atentie", "Warning"}, {"Matrice prost conditionata", "Ill-conditioned matrix"}};
    // A Note carries its title and its text in both languages, so the platform can retell an open
    // note.
    platform.showNote(note, kRomanian);
    QMessageBox* first = platform.note();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowModality(), Qt::NonModal);
    EXPECT_EQ(first->text(), QStringLiteral("Matrice prost conditionata"));
    // Changing the language retells the note already open, in place.
    platform.setLanguage(kEnglish);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Warning")) << "the open note is told again";
    EXPECT_EQ(first->text(), QStringLiteral("Ill-conditioned matrix"));
    // A second note takes the first one's place; platform.note() now returns it.
    platform.showNote({{"Nota 2", "Note 2"}, {"a doua", "second"}}, kEnglish);
    ASSERT_NE(platform.note(), nullptr);
    EXPECT_EQ(platform.note()->windowTitle(), QStringLiteral("Note 2"));
}

// The windows beside the dialog follow RO and EN while they are open.
TEST_F(SweepWindowsQtTest, OpenWindowsFollowTheInterfaceLanguage) {
    click(kSolve);
    click(kOmegaExplorer);
    click(kCompare);
    OmegaExplorerWindow* explorer = platform.omegaExplorerWindow();
    ComparisonWindow* comparison = platform.comparisonWindow();
    // All three windows must have ended their runs before their texts are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !explorer->running() && !comparison->running(); }, 30000));
    struct Case {
        int button;
        const char* chart;
        const char* explorer;
        const char* explorerClose;
        const char* pastGrowth;  // the explorer's check box
        const char* comparison;
        const char* outcome;  // of Gauss in the comparison's table
    };
    // English comes first and Romanian second, so the second case also checks the switch back.
    for (const Case& c : {Case{kEnglishButton, "Convergence", "Omega explorer", "Close",
                               "Go on past dx growth (not as SOLVE)", "Comparison of the methods", "Solved"},
                          Case{kRomanianButton, "Convergenta", "Explorare omega", "Inchide",
                               "Continua dupa cresterea lui dx (nu ca SOLVE)", "Compararea metodelor", "Rezolvat"}}) {
        click(c.button);
        EXPECT_EQ(platform.convergenceWindow()->windowTitle(), QString::fromUtf8(c.chart));
        EXPECT_EQ(platform.convergenceWindow()->chart()->title(), QString::fromUtf8(c.chart));
        EXPECT_EQ(explorer->windowTitle(), QString::fromUtf8(c.explorer));
        EXPECT_EQ(explorer->findChild<QPushButton*>(QStringLiteral("close"))->text(), QString::fromUtf8(c.explorerClose));
        EXPECT_EQ(explorer->findChild<QCheckBox*>(QStringLiteral("pastGrowth"))->text(), QString::fromUtf8(c.pastGrowth));
        EXPECT_EQ(comparison->windowTitle(), QString::fromUtf8(c.comparison));
        // Row 0 is Gauss, the first method compared; column 2 holds its outcome.
        EXPECT_EQ(comparison->findChild<QTableWidget*>()->item(0, 2)->text(), QString::fromUtf8(c.outcome));
    }
}

}  // namespace
}  // namespace corvane::testing
