// corvane: with arguments ("solve ...") runs one problem from the command
// line; without arguments opens the main dialog (in a build with Qt).

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "cli/command_line.h"
#ifdef CORVANE_WITH_DIALOG
#include "dialog/qt/plot_files.h"
#include "dialog/qt/run_dialog.h"

namespace corvane {
namespace {

// The command line's charts, drawn with Qt Charts.
class QtPlotRenderer : public PlotRenderer {
public:
    bool writeHistoryPlot(const std::string& path, const IterationHistory& history, float eps,
                          PlotSize size) override {
        return writeConvergencePlot(path, history, eps, size.width, size.height);
    }
    bool writeOmegaPlot(const std::string& path, const std::vector<OmegaRow>& rows, std::optional<float> best,
                        PlotSize size) override {
        return corvane::writeOmegaPlot(path, rows, best, size.width, size.height);
    }
};

}  // namespace
}  // namespace corvane
#else
#include <iostream>

#include "cli/exit_status.h"
#endif

int main(int argc, char** argv) {
#ifdef M_MMAP_THRESHOLD
    // Blocks from 128 KiB on are mapped and given back when freed. Left to
    // itself, the C library raises that bound to the largest block freed so
    // far (a Read's buffers of a few megabytes), and the buffers freed after
    // it then stay with the process beside the arrays of the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
#ifdef CORVANE_WITH_DIALOG
    if (argc <= 1) return corvane::runDialog(argc, argv);
    corvane::QtPlotRenderer plots;
    return corvane::runCommandLine(argc, argv, &plots);
#else
    if (argc <= 1) {
        std::cerr << "corvane: this build has no dialog (it was built without Qt): give a command, see corvane --help\n";
        return corvane::kUsage;
    }
    return corvane::runCommandLine(argc, argv);
#endif
}
