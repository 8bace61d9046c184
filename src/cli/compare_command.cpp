/*
 * Implements the compare subcommand: it reads the data file once, never writing it, runs every
 * applicable method through compareMethods, and prints one row per method and right-hand side on
 * standard output, as an aligned table or as CSV. readComparedProblem prepares the state with the
 * solve option rules. compareRead finds the exact answer, prints the header, wires the hooks that
 * update the progress line and print each method's rows as it ends, then tells refusals and the
 * cond1 estimate. runCompare runs compareRead under runGuarded. The table and the CSV share the
 * column order of printHeader.
 */
#include "cli/compare_command.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "app/error_boundary.h"
#include "app/method_comparison.h"
#include "app/kernel_thread_tasks.h"
#include "cli/data_file_reading.h"
#include "cli/exit_status.h"
#include "cli/interrupt_watch.h"
#include "cli/terminal_progress.h"

namespace corvane {
namespace {

// An empty optional gives empty text, leaving the column blank. Example: 0.000123 prints as
// "1.230000E-04" with the default format, or as "1.2E-04" with "%.1E". snprintf truncates to the
// 40-character buffer.
std::string scientific(const std::optional<double>& value, const char* format = "%.6E") {
    if (!value) return "";
    char text[40];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// A row whose rhs is 0 or below is not tied to one right-hand side and shows a blank column.
std::string rhsText(const ComparisonRow& row) { return row.rhs > 0 ? std::to_string(row.rhs) : ""; }

// Scientific: a small problem's SOLVE takes microseconds.
std::string secondsText(double seconds, const char* format = "%.6E") { return scientific(seconds, format); }

// Fields are never quoted. An absent residual, error or sweep count leaves nothing between its
// commas, so every line keeps eight fields.
void printCsvRow(const ComparisonRow& row) {
    std::cout << methodName(row.method) << ',' << rhsText(row) << ',' << outcomeName(row.outcome) << ','
              << secondsText(row.seconds) << ',' << scientific(row.residual) << ','
              << (row.error ? scientific(row.error->largest) : "") << ','
              << (row.error ? scientific(row.error->relative) : "") << ','
              << (row.sweeps ? std::to_string(*row.sweeps) : "") << '\n';
}

// One line of the table, without the blanks of empty columns at its end.
void printTableLine(const std::string& method, const std::string& rhs, const std::string& outcome,
                    const std::string& seconds, const std::string& residual, const std::string& error,
                    const std::string& relative, const std::string& sweeps) {
    char line[200];
    // Fixed widths keep the columns under the header printed through this same function. Trailing
    // blanks, such as the six of an empty sweeps column, are then erased.
    std::snprintf(line, sizeof line, "%-13s %3s  %-21s %9s %9s %9s %9s %6s", method.c_str(), rhs.c_str(),
                  outcome.c_str(), seconds.c_str(), residual.c_str(), error.c_str(), relative.c_str(), sweeps.c_str());
    std::string text(line);
    text.erase(text.find_last_not_of(' ') + 1);
    std::cout << text << '\n';
}

void printTableRow(const ComparisonRow& row) {
    // Table rows use two significant digits to stay within the 9-character columns; the CSV keeps
    // seven.
    const char* brief = "%.1E";
    printTableLine(std::string(methodName(row.method)), rhsText(row), std::string(outcomeName(row.outcome)),
                   secondsText(row.seconds, "%.2E"), scientific(row.residual, brief),
                   row.error ? scientific(row.error->largest, brief) : "",
                   row.error ? scientific(row.error->relative, brief) : "",
                   row.sweeps ? std::to_string(*row.sweeps) : "");
}

void printHeader(bool csv) {
    if (csv) std::cout << "method,rhs,outcome,seconds,residual,error,relative_error,sweeps\n";
    else printTableLine("method", "rhs", "outcome", "seconds", "residual", "error", "relative", "sweeps");
}

// Gauss-Seidel and SOR are the user's to ask for: the refusal of Gauss-Seidel
// is told once an iteration parameter is given, SOR's once --omega is. A
// comparison without them is simply one of the direct methods.
bool refusalTold(Method method, const SolveOptions& o) {
    // Example: with only --eps given, a refused Gauss-Seidel is told on standard error and a
    // refused SOR is not.
    if (method == Method::Sor) return !o.omega.empty();
    if (method == Method::GaussSeidel) return !o.eps.empty() || !o.nlim.empty() || !o.omega.empty();
    return true;
}

void printConditionOne(const std::optional<double>& estimate, bool csv) {
    // The CSV always has a cond1 line, with an empty value when there is no estimate; the table
    // prints the line only when an estimate exists.
    if (csv) std::cout << "cond1," << scientific(estimate) << '\n';
    else if (estimate) std::cout << "cond1(A) ~ " << scientific(estimate, "%.1E") << '\n';
}

// The methods one after another: each method's rows printed as it ends (the
// progress line wiped first), the method and its phase shown on standard
// error while it runs, Ctrl-C as the stop. Returns the exit status.
int compareRead(const CompareOptions& o, const ProblemState& state, MessageService& messages) {
    // A failure to find the exact answer gives status 2 before the header is printed.
    std::optional<ExactAnswer> exact;
    if (!findExactAnswer(o.read.exact, state, exact, messages)) return kReadFailed;
    printHeader(o.csv);
    // Flushed so the header is on standard output before any progress appears on standard error.
    std::cout.flush();
    const InterruptWatch interrupt;
    TerminalProgress progress = progressDisplay(o.read.progress, o.read.noProgress, interrupt);
    ComparisonHooks hooks;
    // The method name becomes the prefix of the progress line while that method runs.
    hooks.methodStarted = [&](Method method) { progress.setSubject(std::string(methodName(method)) + ": "); };
    hooks.rowsReady = [&](const std::vector<ComparisonRow>& rows) {
        // finish wipes the progress line before the rows are printed, so a row never shares a
        // terminal line with it.
        progress.finish();
        for (const ComparisonRow& row : rows) o.csv ? printCsvRow(row) : printTableRow(row);
        std::cout.flush();
    };
    const Comparison comparison = compareMethods(state, exact, hooks, &progress);
    progress.finish();
    // On Ctrl-C, the rows already printed stand; refusals and cond1 are not printed.
    if (comparison.cancelled) {
        std::cerr << "corvane: interrupted\n";
        return kInterrupted;
    }
    for (const RefusedMethod& refused : comparison.refused) {
        if (!refusalTold(refused.method, o.read)) continue;
        std::cerr << "corvane: " << methodName(refused.method) << " not run: " << refused.reason << "\n";
    }
    printConditionOne(comparison.conditionOne, o.csv);
    return kSuccess;
}

}  // namespace

// The options are stored in a SolveOptions so the solve rules and readers can be reused. No
// --method is offered, because the methods run are chosen by compareMethods.
void defineCompareOptions(CLI::App& compare, CompareOptions& o) {
    SolveOptions& r = o.read;
    compare.add_option("FILE", r.dataFile, "data file (read only, never written)")->required();
    compare.add_option("--problem", r.problem, "system (default) or inverse")->check(CLI::IsMember({"system", "inverse"}));
    compare.add_option("--matrix", r.matrix, "general or symmetric (upper triangle in the file)")
        ->check(CLI::IsMember({"general", "symmetric"}));
    compare.add_option("--generate", r.generate, "generate A: " + testMatrixNames());
    compare.add_flag("--invert-entries", r.invertEntries, "replace every entry read from the file by its reciprocal");
    compare.add_option("--eps", r.eps, "iteration tolerance EPS: with --nlim, Gauss-Seidel runs too (as solve runs it)");
    compare.add_option("--nlim", r.nlim, "iteration limit NLIM");
    compare.add_option("--omega", r.omega, "SOR relaxation factor OMEGA: with --eps and --nlim, SOR runs too");
    compare.add_option("--exact", r.exact,
                       "systems: \"ones\" (each b was made as A*(1,...,1)) or a file with the exact solutions");
    compare.add_flag("--csv", o.csv, "print method,rhs,outcome,seconds,residual,error,relative_error,sweeps rows");
    CLI::Option* progress = compare.add_flag(
        "--progress", r.progress, "show the method and its phase on standard error, also when it is no terminal");
    compare.add_flag("--no-progress", r.noProgress, "never show the progress")->excludes(progress);
    compare.footer(
        "Runs Gauss and LU, Cholesky when A is symmetric, Gauss-Seidel with --eps and --nlim, SOR with\n"
        "--omega too, each on a fresh copy of the read data and each x exactly what its solve reports.\n"
        "An iterative method runs exactly when its solve would (EPS and NLIM not 0, and OMEGA for SOR);\n"
        "one refused is told on standard error with solve's reason.\n"
        "Residual: max |A*x - b| in double from the data as read (|A*X - I| for an inverse, one row per\n"
        "method); error: max |x - x_exact| and its relative value when the exact answer is known\n"
        "(--exact, or the inverse of a generated Hilbert matrix up to order 12). Seconds: one SOLVE; for a\n"
        "small problem the shortest of several (up to 100, about 0.02 s in all). Each method's rows are\n"
        "printed as it ends; on a terminal, a comparison that lasts more than half a second shows the\n"
        "method and its phase on standard error. Ctrl-C stops it at once: the rows printed stand.\n"
        "Exit status: 0 done; 1 usage error; 2 the data file or the exact solutions cannot be read;\n"
        "130 stopped by Ctrl-C.");
}

// The options are copied with the method forced to gauss, so applySolveOptions validates them
// whichever methods will run. Its messages go to a silent service, while read errors still reach
// standard error. Reading passes no progress.
int readComparedProblem(const SolveOptions& options, ProblemState& state) {
    StandardErrorMessages messages;
    SilentMessages quiet;  // Cholesky's layout switch is not news here
    INITIALIZEDATA(state);
    SolveOptions read = options;
    read.method = "gauss";
    const std::string usage = applySolveOptions(read, state, quiet);
    if (!usage.empty()) {
        std::cerr << "corvane: " << usage << "\n";
        return kUsage;
    }
    KernelThreadTasks tasks;
    if (!readDataFileOnly(read.dataFile, state, messages, nullptr, &tasks)) return kReadFailed;
    warnOfInfiniteReciprocal(state);
    return kSuccess;
}

int runCompare(const CompareOptions& o) {
    StandardErrorMessages messages;
    ProblemState state;
    // A usage or read failure returns before any comparison or output on standard output.
    if (const int status = readComparedProblem(o.read, state); status != kSuccess) return status;
    int status = kSuccess;
    const ActionOutcome outcome = runGuarded([&] { status = compareRead(o, state, messages); }, messages);
    return outcome == ActionOutcome::Completed ? status : exitStatus(outcome);
}

}  // namespace corvane
