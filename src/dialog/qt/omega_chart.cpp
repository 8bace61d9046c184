/*
 * Builds the relaxation explorer's chart of the sweeps each ω factor took, plotted against ω.
 * omegaChart sizes the axes through setRanges, then puts each row in a series by how its iteration
 * ended, marks the best factor and rings the rows that have solveStop set. The returned chart
 * holds the axes and the series it was given, and the caller takes it.
 */
#include "dialog/qt/omega_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/iteration_history.h"
#include "textio/decimal_text.h"
#include "dialog/chart_texts.h"
#include "dialog/qt/chart_ticks.h"
#include "dialog/qt/qt_text.h"

namespace corvane {
namespace {

// Allocates a series with this object name and legend text; it has no owner until a chart adds it.
template <typename Series>
Series* named(const char* objectName, std::string_view legend) {
    auto* series = new Series;
    series->setObjectName(QString::fromLatin1(objectName));
    series->setName(toQt(legend));
    return series;
}

// The decimals that write every multiple of `interval` exactly.
int decimalsOf(double interval) {
    // Multiplies by ten until the value is whole, giving up at six: 0.25 becomes 2.5, then 25, so
    // 2 decimals; an interval of 1 needs 0.
    int decimals = 0;
    for (double scaled = interval; decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9; scaled *= 10) ++decimals;
    return decimals;
}

// ω from 0 to 2 (or whatever the rows span beyond), its ticks on round
// values from one end to the other; the sweeps from 0, with room above.
void setRanges(QValueAxis& x, QValueAxis& y, const std::vector<OmegaRow>& rows) {
    // Starting at 0 to 2, and at one sweep, keeps both ranges non-empty: with no rows the axes
    // still span 0 to 2 and 0 to 1.1.
    double low = 0, high = 2;
    int sweeps = 1;
    for (const OmegaRow& row : rows) {
        low = std::min(low, static_cast<double>(row.omega));
        high = std::max(high, static_cast<double>(row.omega));
        sweeps = std::max(sweeps, row.sweeps);
    }
    const double interval = roundTickInterval(high - low, {1.0, 2.0, 2.5, 5.0});
    // Snaps both ends outward to multiples of the interval: rows reaching 2.3 with an interval of
    // 0.5 end the axis at 2.5.
    x.setRange(std::floor(low / interval) * interval, std::ceil(high / interval) * interval);
    x.setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, the ticks fall on multiples of the interval, matching the snapped ends.
    x.setTickAnchor(0);
    x.setTickInterval(interval);
    // An interval of 0.25 gives the format "%.2f".
    x.setLabelFormat(QStringLiteral("%.%1f").arg(decimalsOf(interval)));
    // Ten percent above the tallest row keeps its marker clear of the top edge.
    y.setRange(0, sweeps * 1.1);
    y.applyNiceNumbers();
}

}  // namespace

QChart* omegaChart(const std::vector<OmegaRow>& rows, std::optional<float> best, int language) {
    const OmegaExplorerTexts& texts = omegaExplorerTexts(language);
    auto* chart = new QChart;
    chart->setTitle(toQt(texts.windowTitle));
    auto* x = new QValueAxis;
    x->setTitleText(toQt(texts.omegaAxis));
    auto* y = new QValueAxis;
    y->setTitleText(toQt(texts.sweepAxis));
    y->setLabelFormat(QStringLiteral("%d"));
    setRanges(*x, *y, rows);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* converged = named<QLineSeries>(kConvergedSeriesName, texts.sweepsSeries);
    converged->setPointsVisible(true);
    auto* others = named<QScatterSeries>(kNotConvergedSeriesName, texts.notConvergedSeries);
    others->setMarkerSize(8);
    auto* bestMark = named<QScatterSeries>(kBestSeriesName, texts.bestSeries);
    bestMark->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    bestMark->setMarkerSize(14);
    auto* pastGrowth = named<QScatterSeries>(kPastGrowthSeriesName, texts.pastGrowthSeries);
    pastGrowth->setMarkerSize(18);
    pastGrowth->setColor(Qt::transparent);  // a ring around the row's own marker
    pastGrowth->setBorderColor(Qt::darkMagenta);
    for (const OmegaRow& row : rows) {
        const QPointF point(row.omega, row.sweeps);
        (row.end == IterationEnd::Tolerance ? static_cast<QXYSeries*>(converged) : others)->append(point);
        // An exact float match: a best factor that is not one of the rows' own ω values marks
        // nothing.
        if (best && row.omega == *best) bestMark->append(point);
        if (row.solveStop) pastGrowth->append(point);
    }
    if (best) {
        const QString value = QString::fromStdString(shortestFloatText(*best));
        bestMark->setName(toQt(texts.bestSeries) + QStringLiteral(" = ") + value);
        bestMark->setPointLabelsFormat(QStringLiteral("ω = ") + value);
        bestMark->setPointLabelsVisible(true);
        bestMark->setPointLabelsClipping(false);
    }
    std::vector<QXYSeries*> shown{converged, others, bestMark};
    // The ring series gets a legend entry only when some row was flagged; otherwise it is deleted,
    // since no chart would own it.
    if (pastGrowth->count() > 0) shown.push_back(pastGrowth);
    else delete pastGrowth;
    for (QXYSeries* series : shown) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

}  // namespace corvane
